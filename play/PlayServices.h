/// The quiz screen and what it plays with, created in this order and destroyed in reverse.
#pragma once

#include "core/cloud/CloudManager.h"
#include "play/battle/BattleRoomManager.h"
#include "play/opponent/identity/BdnManager.h"
#include "play/quiz/QuestionPanel.h"

struct PlayServices {
    BdnManager bdnManager;
    BattleRoomManager battleRoom{CloudManager::Instance().Rooms()};
    QuestionPanel questionPanel;
};
