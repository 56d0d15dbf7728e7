// The development page and the production button are built in game/screens; this keeps the
// include their callers know.
#pragma once

#include "game/screens/CanvasParts.h"
#include "game/screens/DevelopmentPage.h"
