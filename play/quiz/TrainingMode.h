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
    /// A bead's side and the air between two, in panel units.
    Q_PROPERTY(qreal Bead MEMBER BEAD CONSTANT)
    Q_PROPERTY(qreal BeadSpacing MEMBER BEAD_SPACING CONSTANT)
    Q_PROPERTY(int NumQuestions MEMBER numQuestions NOTIFY changed)
    Q_PROPERTY(int NumFinished MEMBER numFinished NOTIFY changed)
    /// Where my avatar stands, and the card of beads beside it, one for every question or for a share of them, in a
    /// row or upright, in panel units.
    Q_PROPERTY(QRectF AvatarRect MEMBER avatarRect NOTIFY changed)
    Q_PROPERTY(QRectF BeadsRect MEMBER beadsRect NOTIFY changed)
    Q_PROPERTY(int Beads MEMBER beads NOTIFY changed)
    Q_PROPERTY(bool IsUpright MEMBER isUpright NOTIFY changed)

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

    /// A bead's side, the air between two, and the card's thickness around them, in panel units.
    static constexpr qreal BEAD = 30;
    static constexpr qreal BEAD_SPACING = 14;
    static constexpr qreal BEADS_THICKNESS = 72;
    static constexpr int MAX_BEADS = 15;

private:
    /// My avatar at the screen's lower left and the beads in a row beside it, or where that row would not keep the
    /// theme's margin from my frame's paper, as under a tablet's frame, upright in the column at the frame's right,
    /// the margin from the paper and from the buttons above and below, as many as that room holds.
    void placeAvatarAndBeads();
    /// The popup of the kanji being asked; `next` runs when it has gone.
    void showKanjiDisplay(const Handler& next);

    AvatarDisplay* avatar = new AvatarDisplay(this);
    Strangers* strangers = new Strangers(panel, this);
    int numQuestions = 0;
    int numFinished = 0;
    QRectF avatarRect;
    QRectF beadsRect;
    int beads = 0;
    bool isUpright = false;
};
