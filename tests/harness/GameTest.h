/// The fixture for tests that play the game. Set what you need (see Game), call Boot(), and play (see Player).
/// A QML warning or a missing text key fails the test.
#pragma once

#include "tests/harness/Game.h"
#include "tests/harness/Player.h"

using namespace Player;

class GameTest : public testing::Test, public Game {
protected:
    void TearDown() override
    {
        UsePointer(PointerKind::Mouse);
        Shutdown();
        EXPECT_TRUE(Logged.QmlWarnings.isEmpty()) << Logged.QmlWarnings.join(u'\n').toStdString();
        EXPECT_TRUE(MissingTextKeys.isEmpty()) << "No text for " << MissingTextKeys.join(u' ').toStdString();
    }
};
