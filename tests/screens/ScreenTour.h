/// The fixture for a tour that drives the game to a feature's screens and takes their pictures. TESSARO_TOUR chooses
/// the language and the device ("en-tall"; the default is "ja-phone") and so the folder in build/screens.
#pragma once

#include "tests/harness/GameTest.h"

class ScreenTour : public GameTest {
protected:
    ScreenTour();

    /// Lets clips finish for `settleSeconds`, then writes "<name>.png". Begin a name with its feature: "home-genres".
    void Shoot(const QString& name, float settleSeconds = 0.6f);
    /// Shoots every step of the tutorial that is on screen or about to be, "<name>-1.png" on, with the checks of
    /// `Shoot`, tapping each away; gives the number of its steps.
    int ShootTutorial(const QString& name);

private:
    QString folder;
};
