/// The game's start-up, run on the home screen's first frame: the diary of play days and the start counter, the
/// player's kanji table, music and frame rate, the home screen's own set-up, the opening curtain; then the first
/// run's set-up and tutorial or else the daily bonus, the records of a new day, and the check for a newer version.
/// The home screen stays what the player comes back to; this runs once.
#pragma once

#include "engine/scene/SceneObject.h"

class MainPanel;
class OpeningShade;

class HomeBoot : public SceneObject {
    Q_OBJECT

public:
    explicit HomeBoot(MainPanel& home);

    void Run();

private:
    void playOpeningShade();
    /// Until the player has confirmed a reminder time, each start opens the set-up, and the first tutorial follows.
    bool openSetUpIfFirstRun();
    void showFirstTutorialIfNeeded();

    MainPanel& home;
    OpeningShade* openingShade;
};
