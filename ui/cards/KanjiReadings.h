/// A kanji's on and kun readings, each of which can be heard, and its meaning for those who read English.
#pragma once

#include "engine/scene/SceneObject.h"

class KanjiReadings : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KanjiReadingsLogic)
    QML_UNCREATABLE("")
    /// Shown as ReadingsMarkup has them; "-" when there is none.
    Q_PROPERTY(QString OnYomiText MEMBER OnYomiText NOTIFY changed)
    Q_PROPERTY(QString KunYomiText MEMBER KunYomiText NOTIFY changed)
    Q_PROPERTY(QString TranslationText MEMBER TranslationText NOTIFY changed)

public:
    using SceneObject::SceneObject;

    void Setup(const QString& kanji);
    Q_INVOKABLE void SpeakOnYomi() const { speak(onYomi); }
    Q_INVOKABLE void SpeakKunYomi() const { speak(kunYomi); }

    QString OnYomiText;
    QString KunYomiText;
    /// Empty in the Japanese interface.
    QString TranslationText;

private:
    static void speak(const QString& yomi);

    QString onYomi;
    QString kunYomi;
};
