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
    /// How wide its text is laid: as wide as it is on one line, up to the widest it wraps to. In the plate's units.
    Q_PROPERTY(qreal TextWidth READ TextWidth NOTIFY changed)
    /// Its height as its text wraps in it, in the plate's units.
    Q_PROPERTY(qreal Height READ Height NOTIFY changed)
    /// How far under the plate's foot it stands, in the plate's units; the plate's owner moves it.
    Q_PROPERTY(qreal Drop MEMBER drop NOTIFY changed)

public:
    explicit TranslationFrame(QObject* parent) : SceneObject(parent) { SetActive(false); }

    qreal TextWidth() const;
    qreal Height() const;
    void SetDrop(qreal belowFoot) { Set(drop, belowFoot); }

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
    qreal drop = Theme::gap / 2.0;
};
