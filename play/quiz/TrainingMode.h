/// Playing a course alone: the questions follow each other, hints are on offer, and my avatar looks on.
#pragma once

#include "play/opponent/strangers/Strangers.h"
#include "play/quiz/PlayMode.h"
#include "ui/avatar/AvatarDisplay.h"

class TrainingMode : public PlayMode {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingModeLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(AvatarDisplay* Avatar MEMBER avatar CONSTANT)
    Q_PROPERTY(int NumQuestions MEMBER numQuestions NOTIFY changed)
    Q_PROPERTY(int NumFinished MEMBER numFinished NOTIFY changed)

public:
    explicit TrainingMode(QuestionPanel& questionPanel);

    void Begin() override;
    QuestionLoader::Question TakeQuestion(int questionNo) override;
    AvatarDisplay* MyAvatar() override { return avatar; }
    void OnMyFrameShown() override;
    void OnMyAnswerFinished() override;
    void OnMyCircleShown() override;
    void OnButtonsHidden() override { strangers->RemoveAllFloatingButtons(); }
    void OnQuestionEnded() override;
    void ShowResult() override;
    bool IsCloseToAnyStrangerButton(Vec2 position) const override { return strangers->IsCloseToAnyButton(position); }

private:
    /// The popup of the kanji being asked; `next` runs when it has gone.
    void showKanjiDisplay(const Handler& next);

    AvatarDisplay* avatar = new AvatarDisplay(this);
    Strangers* strangers = new Strangers(panel, this);
    int numQuestions = 0;
    int numFinished = 0;
};
