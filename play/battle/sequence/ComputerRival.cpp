#include "play/battle/sequence/ComputerRival.h"

#include "play/battle/BattleRoomManager.h"
#include "play/quiz/QuestionPanel.h"

ComputerRival::ComputerRival(QObject* parent, QuestionPanel& questionPanel, EmoteExchange& emoteExchange,
                             const Dialog& resultDialog)
    : SceneObject(parent), panel(questionPanel), emotes(emoteExchange), result(resultDialog)
{
}

void ComputerRival::Join()
{
    BattleRoomManager::Instance().StartBdMode({});
}
void ComputerRival::Leave() {}
void ComputerRival::StartLetter(int, const QString&) {}
void ComputerRival::EndLetter() {}
void ComputerRival::OnEnteredInterQuestionPeriod() {}
void ComputerRival::Update(float) {}
