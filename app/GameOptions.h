/// How one run of the game is set up: from the command line, or by a test.
#pragma once

#include "core/Configuration.h"
#include "engine/EngineServices.h"
#include "net/Endpoint.h"
#include "platform/Browser.h"
#include "platform/SpeechEngine.h"
#include "platform/notifications/LocalPushNotifications.h"

struct GameOptions {
    EngineOptions Engine;
    Configuration Config;
    /// Takes the place of the configured or built-in server.
    std::optional<net::Endpoint> Server;
    /// The link that the game was started to open, if any.
    QString LaunchLink{};
    /// Without these no address opens and no reminder comes.
    AddressOpener OpenAddress;
    std::function<std::unique_ptr<LocalPushNotifications>()> CreateNotifications;
    /// Without one the game does not speak.
    std::function<std::unique_ptr<SpeechEngine>()> CreateSpeechEngine;
};
