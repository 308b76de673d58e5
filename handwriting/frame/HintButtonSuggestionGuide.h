/// A bobbing balloon that draws the eye to a button for a few seconds; a tap sends it away. The owner anchors a
/// `View { of: guide }`, which takes the size of the text, so that the tail's corner meets the button.
#pragma once

#include "engine/scene/ClipPlayer.h"

class HintButtonSuggestionGuide : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HintButtonSuggestionGuideLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Key MEMBER key CONSTANT)
    Q_PROPERTY(Qt::Alignment Tail MEMBER tail NOTIFY changed)
    Q_PROPERTY(bool IsOpen READ IsOpen NOTIFY changed)
    /// Only where no room holds its text at the body size: the small text size and narrower sides.
    Q_PROPERTY(bool IsCompact MEMBER isCompact NOTIFY changed)
    /// The balloon's sides beside its text.
    Q_PROPERTY(qreal Side READ Side NOTIFY changed)
    Q_PROPERTY(qreal BobHeight MEMBER BOB_HEIGHT CONSTANT)
    /// How far its tail reaches beyond its own rectangle, toward what it points at: a wedge from its body's edge.
    Q_PROPERTY(qreal Reach MEMBER reach NOTIFY changed)
    Q_PROPERTY(ClipPlayer* Clip READ Clip CONSTANT)

public:
    /// `tail` is at the top or the bottom, and left, right or centred; or, vertically centred, on the left or the right
    /// side, pointing sideways.
    HintButtonSuggestionGuide(QObject* parent, QString messageKey,
                              Qt::Alignment tail = Qt::AlignBottom | Qt::AlignHCenter);

    /// Hides it at once, as if it had never been shown.
    void Init();
    void Open();
    Q_INVOKABLE void CloseIfNotClosed();
    void Close();

    bool IsOpen() const { return isOpen; }
    /// Where it shows, on the stage, from its opening until it starts to go; none otherwise.
    std::optional<QRectF> ShownRect() const { return isOpen ? RectOf(key) : std::nullopt; }
    /// For an owner that moves it to another side of its button.
    void SetTail(Qt::Alignment where) { Set(tail, where); }
    bool IsTailAside() const { return (tail & Qt::AlignVCenter) != 0; }
    void SetCompact(bool compact) { Set(isCompact, compact); }
    void SetReach(qreal length) { Set(reach, length); }
    qreal Reach() const { return reach; }
    ClipPlayer* Clip() { return &clip; }

    /// No line of its text is wider.
    static constexpr qreal MAX_TEXT_WIDTH = 640;
    /// It bobs within its own rectangle, away from what it points at.
    static constexpr qreal BOB_HEIGHT = 8;
    /// The width of its text `markup` in a room this wide: the text's own where it fits, otherwise that of lines as
    /// even as its breaks allow, which its balanced label breaks alike, as a label of the same text would. A word
    /// breaks only where the room is narrower than it (see `NarrowestWhole`).
    Q_INVOKABLE qreal TextWidth(const QString& markup, qreal room) const;
    /// The height of its text `markup` broken as it is at `TextWidth`.
    Q_INVOKABLE qreal TextHeight(const QString& markup, qreal textWidth) const;
    /// Its whole size where its owner gives it a room this wide, its sides, tail and bob included. Its text is at the
    /// body size, as every tip balloon's, unless it is compact.
    QSizeF SizeIn(qreal room) const;
    /// The narrowest room, sides included, in which none of its words breaks.
    qreal NarrowestWhole() const;
    qreal Side() const;

    bool IsAlreadyShown = false;
    float GuideDisplayTime = 2;

private:
    ClipPlayer clip{this};
    QString key;
    Qt::Alignment tail;
    bool isOpen = false;
    bool isCompact = false;
    qreal reach = 0;
};
