/// The square in which a card shows its kanji: in print, or as a model whose strokes are replayed or coloured.
/// The model exists only while it is shown, so a square at rest costs no more than a label.
#pragma once

#include "handwriting/frame/LetterDisplay.h"

class KanjiSquare : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KanjiSquareLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Kanji READ Kanji NOTIFY changed)
    Q_PROPERTY(SceneObject* Display READ Display NOTIFY changed)
    Q_PROPERTY(bool IsReplaying READ IsReplaying NOTIFY changed)

public:
    using SceneObject::SceneObject;

    void Setup(const QString& kanjiLetter);
    const QString& Kanji() const { return kanji; }

    void ShowPrint();
    /// A fresh model in place of whatever was shown, with nothing drawn yet.
    LetterDisplay& ShowModel();
    /// Null while the kanji is in print.
    LetterDisplay* Display() const { return display; }

    /// Replays the stroke order and goes back to print. Showing anything else ends it without `onEnded`.
    void Replay(Handler onEnded = {});
    /// The same on the model that `ShowModel` gave.
    void ReplayModel(Handler onEnded = {});
    bool IsReplaying() const { return isReplaying; }

private:
    QString kanji;
    LetterDisplay* display = nullptr;
    bool isReplaying = false;
};
