/// A band that sweeps across the screen with a drum beat: the next question's number, time up, or the end.
#pragma once

#include "core/media/SoundEffectManager.h"
#include "engine/scene/ClipPlayer.h"

class InterQuestionMessage : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(InterQuestionMessageLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QString Text MEMBER text CONSTANT)

public:
    static constexpr float DISPLAY_DURATION = 1.5f;

    InterQuestionMessage(QObject* parent, QString messageText);

    /// The message destroys itself once it has hidden.
    void Show(SoundEffect sound, const Handler& onHidden);

private:
    ClipPlayer* clips = new ClipPlayer(this);
    QString text;
};
