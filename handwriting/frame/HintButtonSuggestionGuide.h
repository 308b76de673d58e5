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
    /// In a narrow room: the small text size and narrower sides.
    Q_PROPERTY(bool IsCompact MEMBER isCompact NOTIFY changed)
    Q_PROPERTY(ClipPlayer* Clip READ Clip CONSTANT)

public:
    /// `tail` is at the top or the bottom, and left, right or centred.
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
    void SetCompact(bool compact) { Set(isCompact, compact); }
    ClipPlayer* Clip() { return &clip; }

    bool IsAlreadyShown = false;
    float GuideDisplayTime = 2;

private:
    ClipPlayer clip{this};
    QString key;
    Qt::Alignment tail;
    bool isOpen = false;
    bool isCompact = false;
};
