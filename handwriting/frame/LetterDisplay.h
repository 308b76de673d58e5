/// A letter to look at, not to write: it replays its stroke order, shows its components or comments, lets strokes be
/// picked, or shows off a pen. It knows nothing of the screen, so `View { of: display }` puts it in any rectangle of a
/// card, a dialog or a scrolling list.
#pragma once

#include "engine/draw/DrawSurface.h"
#include "engine/scene/ObjectList.h"
#include "handwriting/ink/InkDisplay.h"
#include "handwriting/ink/ModelDisplay.h"

#include <QUrl>

class LetterDisplay : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LetterDisplayLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Letter READ GetLetter NOTIFY changed)
    Q_PROPERTY(DrawSurface* Surface READ Surface CONSTANT)
    Q_PROPERTY(ObjectList* Balloons READ Balloons CONSTANT)
    Q_PROPERTY(QUrl Paper MEMBER paperPicture NOTIFY changed)
    Q_PROPERTY(bool IsStrokeTouchEnabled READ IsStrokeTouchEnabled NOTIFY changed)
    /// The side of the square as its view draws it, in the view's units, which a comment's balloon is measured in.
    Q_PROPERTY(qreal ViewSide MEMBER viewSide NOTIFY viewSideChanged)

public:
    explicit LetterDisplay(QObject* parent);

    /// Starts afresh, showing nothing yet, with the stroke comments that the player's settings ask for.
    /// False when the letter has no model.
    bool SetLetter(const QString& kanji);
    const QString& GetLetter() const { return letter.GetLetter(); }
    const LetterPathChecker& GetLetterPathChecker() const { return letter; }
    /// Shapes, kaku colours, components and emphases.
    ModelDisplay& Model() { return *model; }

    /// Shows the pale shape and writes over it. `onShown` also runs, at once, for a letter without a model.
    void PlayStrokeOrder(Handler onShown = {});
    /// Writes on bare paper, as a pen shows itself off.
    void WriteStrokeOrder(Handler onShown);
    /// In place of the player's own; after `SetLetter`.
    void SetKakuCommentEntries(const QList<KakuCommentEntry>& entries) { model->Comments.Entries = entries; }
    /// The next stroke order is written with this pen; after `SetLetter`.
    void SetStrokeOrderPen(const QString& pen);
    /// The finished letter in a pen's ink.
    void ShowWritten(const QString& pen);
    /// Lays paper, with its guide lines, under the letter. There is none at first.
    void SetPaper(const QString& paperType);

    /// While there is a handler, a tap gives it the index of the nearest segment.
    void SetOnStrokeTouchedHandler(std::function<void(int)> handler);
    bool IsStrokeTouchEnabled() const { return onStrokeTouched != nullptr; }
    /// From 0 to 1 across the square, y down.
    Q_INVOKABLE void OnTapped(float x, float y);

    DrawSurface* Surface() const { return surface; }
    ObjectList* Balloons() { return &balloons; }
    /// The ink that a pen writes or has written; null before the first.
    const InkDisplay* Ink() const { return ink; }
    /// Where in the square, from -0.5 to 0.5 across it, y up, the balloon of a comment with this text stands, and how
    /// wide its lines grow (in the view's units): in the emptiest part of the square clear of the letter's ink, in one
    /// line or in a few where that finds more room, as near the strokes it names as that allows, and inside the
    /// square. Over the strokes' tops while the square's size is not known.
    struct CommentLayout {
        Vec2 Place;
        qreal Measure = 0;
        /// The text as it is shown, with a break where its words are set in lines of their own.
        QString Text;
    };
    CommentLayout CommentPlace(const KakuGroup& kakus, const QString& text) const;

signals:
    void viewSideChanged();

private:
    InkDisplay& replaceInk(const QString& pen);

    LetterPathChecker letter;
    DrawSurface* surface;
    ModelDisplay* model;
    QPointer<InkDisplay> ink;
    QPointer<Graphic> guideLines;
    ObjectList balloons{this};
    QUrl paperPicture;
    qreal viewSide = 0;
    std::function<void(int)> onStrokeTouched;
};
