/// A balloon with a short text that pops up at a point, stays a moment and goes by itself. Its place is relative to the
/// area that its view covers, usually the stage: fractions from the centre, y up.
#pragma once

#include "engine/Vec2.h"
#include "engine/look/Theme.h"
#include "engine/scene/ClipPlayer.h"

#include <QRectF>
#include <QSizeF>

class HintMessage : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HintMessageLogic)
    QML_UNCREATABLE("")
    /// Exactly one of the two is filled.
    Q_PROPERTY(QString Key MEMBER key NOTIFY changed)
    Q_PROPERTY(QString PlainText MEMBER plainText NOTIFY changed)
    /// From 0 to 1 across the area, y down.
    Q_PROPERTY(QPointF Place MEMBER place NOTIFY changed)
    /// The point of the balloon, from 0 to 1, y down, that lies on the place.
    Q_PROPERTY(QPointF Pivot MEMBER pivot NOTIFY changed)
    /// A tail that points down at the place, from the balloon's bottom.
    Q_PROPERTY(bool HasTail MEMBER hasTail NOTIFY changed)
    Q_PROPERTY(QSizeF Size MEMBER size NOTIFY changed)
    /// How wide a line of its text grows before it wraps, in the view's units.
    Q_PROPERTY(qreal Measure MEMBER measure NOTIFY changed)
    /// From 0 to 1 across the area, y down: what the balloon keeps off, standing below it or above it. Empty for none.
    Q_PROPERTY(QRectF KeepOff MEMBER keepOff NOTIFY changed)
    /// Standing below or above what it keeps off, where its left edge lies, from 0 to 1 across the area.
    Q_PROPERTY(qreal Left MEMBER leftEdge NOTIFY changed)
    /// Kept off above or below, what its tail reaches toward, from 0 to 1 across the area, y down; negative for its
    /// place's side of what it keeps off.
    Q_PROPERTY(QPointF Target MEMBER target NOTIFY changed)
    /// A raised balloon kept off stands one balloon further out, clear of another at the same place.
    Q_PROPERTY(bool IsRaised MEMBER isRaised NOTIFY changed)
    /// Which side of what it keeps off the balloon stands on, a `Side`.
    Q_PROPERTY(int Side READ side NOTIFY changed)
    /// Beside it, the part of the column the balloon stands in, from 0 to 1 across the area, y down: it wraps its text
    /// to the column's width, and stands in the stretch of it that is clear of what is taken, nearest its place.
    /// Empty for no limit.
    Q_PROPERTY(QRectF Room MEMBER room NOTIFY changed)
    /// What the balloon keeps between itself and the area's edges, in the view's units.
    Q_PROPERTY(qreal Edge READ Edge CONSTANT)
    /// Between the balloon's sides and its text, and between its top or foot and the text, in the view's units; and
    /// how far apart its text's lines stand, in the text's line heights.
    Q_PROPERTY(qreal TextSide MEMBER TEXT_SIDE CONSTANT)
    Q_PROPERTY(qreal TextEnd MEMBER TEXT_END CONSTANT)
    Q_PROPERTY(qreal LineHeight MEMBER LINE_HEIGHT CONSTANT)
    Q_PROPERTY(bool IsClosable MEMBER isClosable NOTIFY changed)
    Q_PROPERTY(bool IsClosing MEMBER isClosing NOTIFY changed)
    Q_PROPERTY(ClipPlayer* Clip READ Clip CONSTANT)

public:
    /// With a tail that points down at the place, centred on it, or standing on it with no tail, clear of what lies
    /// below the place.
    enum class FrameType { BottomCorner, Center, Over };
    enum class Side { Below, Above, Right, Left };

    static constexpr QSizeF DEFAULT_SIZE{400, 120};
    /// The air around a balloon's text, on its sides and above and below it: as far as its corners round off.
    static constexpr qreal TEXT_SIDE = Theme::radiusSmall;
    static constexpr qreal TEXT_END = Theme::radiusSmall;
    static constexpr qreal LINE_HEIGHT = 0.85;
    static constexpr float DEFAULT_DISPLAY_TIME = 1;
    /// A comment's balloon is as small as its text allows, so that it finds room beside the strokes; its lines grow
    /// as wide as a hint's before they wrap.
    static constexpr float COMMENT_SIZE = 0.3f;
    static constexpr qreal COMMENT_MEASURE = 480;
    /// The least size of a comment's balloon with this text, as `Create` gives it, in the view's units.
    static QSizeF CommentSize(const QString& text);

    /// A balloon of the default size, opened on the stage.
    static HintMessage* CreateAndShow(QObject* parent, const QString& message, Vec2 relativePosition, FrameType type,
                                      bool usePlainText);
    /// A scaled balloon, taller for a long text, that the caller opens: a comment's.
    static HintMessage* Create(QObject* parent, const QString& message, Vec2 relativePosition, FrameType type,
                               bool usePlainText, float relativeSize);

    explicit HintMessage(QObject* parent);

    /// `message` is a UI text's key, or with `usePlainText` the text itself, in which no markup is read.
    void Setup(const QString& message, Vec2 relativePosition, FrameType type, float displayTime, bool usePlainText,
               bool closable, QSizeF balloonSize);
    /// For a balloon that some view already shows.
    void Open();
    /// Keeps the balloon off a rectangle around `centre`, both relative to the screen as the place is, and off the
    /// `taken` rectangles (from 0 to 1 across the area, y down) such as name plates: the balloon stands below it where
    /// there is room, else above, else beside it in the wider column, its text wrapped to that and clear of what is
    /// taken there; its tail reaches to the edge toward the place.
    void KeepOff(Vec2 centre, Vec2 halfSize, bool raised = false, const QList<QRectF>& taken = {});
    void OpenOnStage();
    /// Where the balloon stands once kept off, from 0 to 1 across the area, y down: its body and tail, or beside what
    /// it keeps off the stretch of the column it stands in. Empty before.
    QRectF Body() const { return body; }
    /// Once kept off, its tail reaches toward the one of these points, relative positions as its place's, that is
    /// nearest the balloon: the ink it speaks of.
    void PointAt(const QList<Vec2>& points);
    void SetMeasure(qreal width) { Set(measure, width); }
    Q_INVOKABLE void Close();

    ClipPlayer* Clip() { return &clip; }
    int side() const { return static_cast<int>(standing); }
    static qreal Edge();

    /// Runs when the balloon has gone.
    Handler OnMessageShownHandler;

private:
    /// As wide as its view draws it below or above what it keeps off, in the view's units: its text's widest line at
    /// the body size, up to its measure, with the air on its sides; never less than its size.
    qreal shownWidth() const;
    /// `DEFAULT_SIZE` scaled, taller for a long text.
    static QSizeF scaledSize(const QString& text, float relativeSize);

    ClipPlayer clip{this};
    QString key;
    QString plainText;
    QPointF place;
    QPointF pivot;
    bool hasTail = false;
    QSizeF size;
    qreal measure = 0;
    QRectF keepOff;
    qreal leftEdge = 0;
    QRectF body;
    QPointF target{-1, -1};
    bool isRaised = false;
    Side standing = Side::Below;
    QRectF room;
    float guideDisplayTime = DEFAULT_DISPLAY_TIME;
    bool isClosable = false;
    bool isClosing = false;
};
