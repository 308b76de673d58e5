/// One step of a tutorial: dims the screen but for a hole around the things it explains. A tap anywhere ends it, and
/// screens open the next step from its handler.
#pragma once

#include "engine/scene/ClipPlayer.h"

class TutorialDisplay : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialDisplayLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QString Message MEMBER message CONSTANT)
    Q_PROPERTY(QRectF Hole MEMBER hole CONSTANT)
    Q_PROPERTY(bool IsDismissible MEMBER isDismissible NOTIFY changed)
    /// Where the balloon stands on the stage, and how wide its message is; see `placeBalloon`.
    Q_PROPERTY(QRectF BalloonRect MEMBER balloonRect NOTIFY changed)
    Q_PROPERTY(qreal MessageWidth READ messageWidth NOTIFY changed)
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

private:
    /// What the balloon had better leave in sight: a button with a caption weighs most, a tile, a row or a text less.
    struct Covered {
        QRectF Rect;
        int Weight;
    };

    /// Places the balloon off the hole's ring and the screen's edges, as wide as a dialog where that is clear, or
    /// narrower beside the things around the hole, its message broken into even lines of whole words. It leaves in
    /// sight the screen's header, its titles, the texts of a list's rows and its buttons, and cuts through no text;
    /// a long tail crosses no card but the one the balloon stands on. Where nothing is clear, it covers as little as
    /// it can, whole things rather than a part of one.
    void placeBalloon();
    qreal messageWidth() const { return balloonRect.width() - 2 * MESSAGE_SIDE; }
    static qreal tapIconSize() { return TAP_ICON; }
    static qreal tapIconInset() { return TAP_INSET; }
    static qreal tailWidth() { return LONG_TAIL_WIDTH; }

    ClipPlayer* clips = new ClipPlayer(this);
    QString message;
    QRectF hole;
    QList<Covered> around;
    /// The cards and tiles that the things it explains are not on, which a long tail must not cross.
    QList<QRectF> cards;
    /// The letters of every text around the hole, which no tail crosses.
    QList<QRectF> letters;
    QRectF balloonRect;
    qreal balloonTailX = 0;
    Handler onDisappearedHandler;
    bool isDismissible = false;
};
