// Never builds: core sees its own layer and those below it, not the user interface above it.
#include "core/GameData.h"  // its own layer: found
#include "ui/GeneratorUi.h"  // a layer above: not found
