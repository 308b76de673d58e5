/// A passer-by who drifts along below the player's frame. Tapped, it opens a small frame and shows how somebody else
/// would write the kanji. It destroys itself when it has gone by or has written.
#pragma once

#include "engine/Vec2.h"
#include "ui/avatar/AvatarDisplay.h"
#include "ui/widgets/PushButton.h"

class BD;
class LetterFrame;
class NamePlate;
class QuestionPanel;

class FloatingStrangerAvatarButton : public PushButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(FloatingStrangerAvatarButtonLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(AvatarDisplay* Avatar MEMBER avatar CONSTANT)
    Q_PROPERTY(QPointF Center READ StageCenter NOTIFY moved)
    /// Of its frame, in panel units.
    Q_PROPERTY(float Side READ StageSide CONSTANT)
    /// Where taps are kept from what lies beneath; empty until its frame stands.
    Q_PROPERTY(QRectF BlockedArea MEMBER blockedArea NOTIFY changed)

public:
    /// For the blank that the player is at.
    FloatingStrangerAvatarButton(QuestionPanel& questionPanel, QObject* parent);

    void AppearAndDrift();
    bool IsDeployed() const { return strangersLetterFrame != nullptr; }
    /// Whether a touch at this world position is meant for the stranger.
    bool Covers(Vec2 worldPosition) const;
    /// Goes at once, whatever it is doing.
    void Leave();

signals:
    void deploying();
    void moved();

private:
    void drift(Vec2 end, float seconds, float wobble, Easing easing, Handler onArrived = {});
    void createAndDeployStrangersLetterFrame();
    LetterFrame* createVisibleFrame();
    void onStrangersLetterFrameShown();
    void fadeOutStrangersLetterFrame();
    QPointF StageCenter() const;
    float StageSide() const;

    QuestionPanel& panel;
    const int blankIndex;
    /// Of its frame, in world units.
    const float side;
    BD* strangersBd;
    AvatarDisplay* avatar = new AvatarDisplay(this);
    NamePlate* namePlate = nullptr;
    QPointer<LetterFrame> strangersLetterFrame;
    QPointer<LetterFrame> strangersBdLetterFrame;
    Vec2 position;
    QRectF blockedArea;
    bool isLeaving = false;
};
