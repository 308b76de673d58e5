/// The real game in this process, on a temporary profile and virtual time, for tests and benchmarks.
#pragma once

#include "app/GameOptions.h"
#include "core/Enums.h"
#include "tests/harness/RecordingNotifications.h"
#include "tests/support/EngineTest.h"

#include <QImage>

class Services;

class Game {
public:
    Game();
    virtual ~Game();

    /// Starts the game and runs it until the home screen is up.
    void Boot();
    void Shutdown();
    /// A new run on the same profile, at the date the last one reached.
    void Restart();

    /// Draws one frame. Frames are otherwise not drawn, which is what makes virtual time quick.
    void Render();
    /// Ink and particles show only under a display (see tools/with-display).
    QImage Picture();

    // What Boot uses.
    QTemporaryDir ProfileFolder;
    GameOptions Options;
    Language StartLanguage = Language::En;
    /// Off: the profile has already been through the set-up dialog and the tutorials.
    bool IsFirstRun = false;
    /// Off: the profile has already answered the review prompt.
    bool AsksForReview = false;
    /// Runs once the services exist, before the first frame: the place to give the profile coins or progress.
    std::function<void()> Prepare;

    LogCatcher Logged;
    QStringList MissingTextKeys;
    /// Resource paths, such as "Sounds/Correct.wav".
    QStringList PlayedSounds;
    /// See RecordingSpeech.
    QStringList Spoken;
    /// What would have gone to the browser, and to the notification service.
    QStringList OpenedAddresses;
    NotificationRecord Reminder;

private:
    class RenderGate;

    void prepareProfile() const;

    bool hasBooted = false;
    std::unique_ptr<RenderGate> renderGate;
    std::unique_ptr<Services> services;
};
