/// One example on a kanji's card: a sentence or word with the kanji in red, its English, and a button to hear it.
#pragma once

#include "core/Enums.h"
#include "ui/sentence/LetterLayoutPlate.h"

class ExampleSentenceButton : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExampleSentenceButtonLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(LetterLayoutPlate* Plate MEMBER layoutPlate CONSTANT)
    Q_PROPERTY(float Height MEMBER height NOTIFY changed)
    Q_PROPERTY(bool CanSpeak MEMBER canSpeak NOTIFY changed)

public:
    using SceneObject::SceneObject;

    /// Kanji from `grade` up get their readings.
    void Setup(const QString& emphasizeLetter, QuestionEntry entry, Grade grade);
    Q_INVOKABLE void SpeakQuestionSentence() const;

private:
    LetterLayoutPlate* layoutPlate = new LetterLayoutPlate(this);
    float height = 0;
    bool canSpeak = false;
};
