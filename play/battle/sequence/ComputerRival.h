/// The computer's place in a battle: brings it in as the opponent, gives it a hidden frame for each letter, and passes
/// emotes to and from it. Until it has joined, all of this does nothing.
#pragma once

#include "engine/scene/SceneObject.h"

class BD;
class Dialog;
class EmoteExchange;
class LetterFrame;
class QuestionPanel;

class ComputerRival : public SceneObject {
public:
    /// Like a person, it stays only for a while once `resultDialog` is open.
    ComputerRival(QObject* parent, QuestionPanel& questionPanel, EmoteExchange& emoteExchange,
                  const Dialog& resultDialog);

    void Join();
    void Leave();
    void StartLetter(int blankIndex);
    void EndLetter();
    void OnEnteredInterQuestionPeriod();

private:
    void Update(float seconds) override;

    QuestionPanel& panel;
    EmoteExchange& emotes;
    const Dialog& result;
    BD* bd = nullptr;
    QPointer<LetterFrame> hiddenFrame;
    float secondsAtResult = 0;
};
