/// The engine's services, created in this order and destroyed in reverse.
#pragma once

#include "engine/Audio.h"
#include "engine/Calendar.h"
#include "engine/Random.h"
#include "engine/rig/RigLibrary.h"
#include "engine/scene/FrameClock.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "engine/view/Camera.h"
#include "engine/view/PointerInput.h"
#include "engine/view/Stage.h"

/// The defaults suit a tool or a test: time by hand, a fixed seed, no sound.
struct EngineOptions {
    /// Empty for the user's own profile.
    QString ProfileFolder;
    FrameClock::Mode Clock = FrameClock::Mode::Manual;
    std::uint32_t Seed = 1;
    /// Without one, the system's date.
    std::optional<QDateTime> StartDate;
    QSize ScreenPixels{540, 960};
    bool UseAudioDevice = false;
};

struct EngineServices {
    explicit EngineServices(const EngineOptions& options);
    ~EngineServices();

    FrameClock clock;
    Calendar calendar;
    Random random;
    Profile profile;
    Preferences preferences;
    Audio audio;
    Camera camera;
    PointerInput pointer;
    RigLibrary rigs;
    Stage stage;
};
