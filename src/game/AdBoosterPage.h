// The advertising parts are built in game/screens; this keeps the include their callers know.
#pragma once

#include "game/screens/AdBoosterPage.h"
