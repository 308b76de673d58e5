/// How one run of the game is set up: from the command line, or by a test.
#pragma once

#include "core/Configuration.h"
#include "engine/EngineServices.h"
#include "net/Endpoint.h"

struct GameOptions {
    EngineOptions Engine;
    Configuration Config;
    /// Takes the place of the configured or built-in server.
    std::optional<net::Endpoint> Server;
};
