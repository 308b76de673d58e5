/// One step of a tutorial: dims the screen but for a hole around the things it explains. A tap anywhere ends it, and
/// screens open the next step from its handler.
#pragma once

#include "engine/look/Theme.h"
#include "engine/scene/ClipPlayer.h"

#include <QMarginsF>

class TutorialDisplay : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialDisplayLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QString Message MEMBER message CONSTANT)
    Q_PROPERTY(QRectF Hole MEMBER hole CONSTANT)
    Q_PROPERTY(bool IsDismissible MEMBER isDismissible NOTIFY changed)
    /// Where the balloon stands on the stage, and how wide its message is; see `Place`.
    Q_PROPERTY(QRectF BalloonRect MEMBER balloonRect NOTIFY changed)
    Q_PROPERTY(qreal MessageWidth READ messageWidth NOTIFY changed)
    /// Where its message starts below the balloon's top, and how tall it is: a balloon grown to cover a control
    /// whole keeps its message in the middle of the room it grew.
    Q_PROPERTY(qreal MessageTop READ messageTop NOTIFY changed)
    Q_PROPERTY(qreal MessageHeight READ messageHeight NOTIFY changed)
    /// The tap icon in the balloon's lower right corner: its size, and how far it stands in from both edges.
    Q_PROPERTY(qreal TapIconSize READ tapIconSize CONSTANT)
    Q_PROPERTY(qreal TapIconInset READ tapIconInset CONSTANT)
    Q_PROPERTY(qreal TailWidth READ tailWidth CONSTANT)
    /// Where its tail meets it, on the stage.
    Q_PROPERTY(qreal BalloonTailX MEMBER balloonTailX NOTIFY changed)

public:
    using SceneObject::SceneObject;

    /// The hole spans every visible item whose object name is among `focusTargets`.
    void Setup(const QStringList& focusTargets, const QString& messageText, Handler onDisappeared);
    void Appear();
    Q_INVOKABLE void Disappear();

    /// The ring drawn around the hole reaches this far beyond it.
    static constexpr qreal RING = 22;
    static constexpr qreal TAP_ICON = 48;
    static constexpr qreal TAP_INSET = 16;
    /// Between the balloon's message and its sides, room for the tap icon and a little air beside it, so that a last
    /// line as wide as the message ends short of the icon; above and below it, the theme's gap, and a foot.
    static constexpr qreal MESSAGE_SIDE = TAP_INSET + TAP_ICON + 8;
    static constexpr qreal MESSAGE_FOOT = 16;
    /// The balloon's place is sought from the screen's top down in steps of this many units.
    static constexpr qreal PLACE_STEP = 4;
    /// A long tail is a line this wide.
    static constexpr qreal LONG_TAIL_WIDTH = 8;

    /// What lies around the hole, under the shade: the screen's header, a title, the text of a list's row, a card,
    /// any other text, a tile, and the margin around a switch's tab; and a control, a button or a tab. A balloon
    /// covers a control whole or keeps the theme's margin from it, and a text, a title or a row's text whole or
    /// keeps clear of it.
    enum class Kind { Kept, Title, Row, Card, Text, Tile, NearTab, Control };
    struct Covered {
        QRectF Rect;
        Kind What;
    };
    /// The screen, the hole, what is around it, the cards a long tail must not cross and the letters no tail crosses.
    struct Room {
        QRectF Screen;
        QRectF Hole;
        QList<Covered> Around;
        QList<QRectF> Cards;
        QList<QRectF> Letters;
    };
    struct Placement {
        QRectF Body;
        qreal TailX = 0;
        /// How far the body grew beyond its message's own balloon on each side, to cover a control whole.
        QMarginsF Grown;
    };
    /// Where a balloon with `message` stands in `room`: off the hole's ring and the screen's margins, its message in
    /// lines of a good measure. The shade dims everything but the hole, so the balloon covers what is around it
    /// rather than break its message into more lines, or stand far from the hole, than it needs; and among places
    /// alike it leaves in sight what weighs most. No tail crosses a text, nor a long one a card it does not stand on.
    /// A control or a text it would cut, leaving a part of it in sight beside its edge, it covers whole or keeps
    /// clear of (a control by the margin); where no place does, the balloon grows, within the screen's margins and by
    /// no more than half its message's height, over what it cuts.
    static Placement Place(const Room& room, const QString& message);

private:
    qreal messageWidth() const { return balloonRect.width() - grown.left() - grown.right() - 2 * MESSAGE_SIDE; }
    qreal messageTop() const { return Theme::gap + (grown.top() + grown.bottom()) / 2; }
    qreal messageHeight() const
    {
        return balloonRect.height() - grown.top() - grown.bottom() - 2 * Theme::gap - MESSAGE_FOOT;
    }
    static qreal tapIconSize() { return TAP_ICON; }
    static qreal tapIconInset() { return TAP_INSET; }
    static qreal tailWidth() { return LONG_TAIL_WIDTH; }

    ClipPlayer* clips = new ClipPlayer(this);
    QString message;
    QRectF hole;
    QRectF balloonRect;
    QMarginsF grown;
    qreal balloonTailX = 0;
    Handler onDisappearedHandler;
    bool isDismissible = false;
};
