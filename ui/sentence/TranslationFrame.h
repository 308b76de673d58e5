/// The slip of paper on which a sentence plate shows what a tapped letter, word or sentence means.
#pragma once

#include "engine/Text.h"
#include "engine/look/Theme.h"
#include "engine/scene/ClipPlayer.h"

class TranslationFrame : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TranslationFrameLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QString Text MEMBER text NOTIFY changed)

public:
    explicit TranslationFrame(QObject* parent) : SceneObject(parent) { SetActive(false); }

    void Show(const QString& translation)
    {
        Set(text, translation);
        SetActive(true);
        clips->PlayIn(u"Appear"_s, Theme::quickSeconds);
    }

    void Hide()
    {
        clips->PlayOut(u"Disappear"_s, Theme::normalSeconds, [this] { SetActive(false); });
    }

private:
    ClipPlayer* clips = new ClipPlayer(this);
    QString text;
};
