/// A kanji's on and kun readings, each of which can be heard, and its meaning for those who read English. Readings are
/// listed as a Japanese dictionary lists them, parted by "、", with a kun reading's okurigana in a softer ink, so that
/// み-つ reads as みつ and still shows where the kanji ends.
#pragma once

#include "engine/scene/SceneObject.h"

class KanjiReadings : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KanjiReadingsLogic)
    QML_UNCREATABLE("")
    /// Markup for a RichLabel; "-" when there is none.
    Q_PROPERTY(QString OnYomiText MEMBER OnYomiText NOTIFY changed)
    Q_PROPERTY(QString KunYomiText MEMBER KunYomiText NOTIFY changed)
    Q_PROPERTY(QString TranslationText MEMBER TranslationText NOTIFY changed)

public:
    using SceneObject::SceneObject;

    void Setup(const QString& kanji);
    Q_INVOKABLE void SpeakOnYomi() const { speak(onYomi); }
    Q_INVOKABLE void SpeakKunYomi() const { speak(kunYomi); }

    /// The readings as the reading table holds them ("み, み-つ"), as the card shows them.
    static QString ToDisplay(const QString& yomi);

    QString OnYomiText;
    QString KunYomiText;
    /// Empty in the Japanese interface.
    QString TranslationText;

private:
    static void speak(const QString& yomi);

    QString onYomi;
    QString kunYomi;
};
