/// The square in which a card shows its kanji: at rest laid whole in the default pen's brush, in ink, as everything
/// else shows a model; or as a model whose strokes are replayed or coloured. A kanji without a model is shown in print.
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

    /// The kanji whole, in the brush, or in print where it has no model.
    void ShowAtRest();
    /// A fresh model in place of whatever was shown, with nothing drawn yet.
    LetterDisplay& ShowModel();
    /// Null while the kanji is in print.
    LetterDisplay* Display() const { return display; }

    /// Replays the stroke order and goes back to rest. Showing anything else ends it without `onEnded`.
    void Replay(Handler onEnded = {});
    /// The same on the model that `ShowModel` gave.
    void ReplayModel(Handler onEnded = {});
    bool IsReplaying() const { return isReplaying; }

private:
    QString kanji;
    LetterDisplay* display = nullptr;
    bool isReplaying = false;
};
