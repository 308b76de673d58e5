/// The text of one stroke comment, held to the rules that let it be stored and shown to others.
#pragma once

#include "engine/scene/SceneObject.h"

class KakuCommentInputField : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KakuCommentInputFieldLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString InputComment MEMBER InputComment NOTIFY changed)

public:
    using SceneObject::SceneObject;

    /// A comment shows while its kanji is being asked, so it may not hold that kanji.
    void Setup(const QString& initialComment, const QString& kanji);
    /// Takes what the rules leave of the typed text, and tells the player when it was too long or not allowed.
    Q_INVOKABLE void DisplayText(const QString& typed);

    QString InputComment;

private:
    QString prohibitedKanjiLetter;
};
