/// How one run of the game is set up: from the command line, or by a test.
#pragma once

#include "core/Configuration.h"
#include "engine/EngineServices.h"

struct GameOptions {
    EngineOptions Engine;
    Configuration Config;
};
