/// The buttons on the corners of my frame (erase, hint, library), the balloons that introduce them, and the offer to
/// switch pen-only mode on or off.
#pragma once

#include "engine/look/Theme.h"
#include "handwriting/frame/HintButtonSuggestionGuide.h"
#include "ui/widgets/PushButton.h"

#include <QPointer>
#include <QRectF>

class QuestionPanel;
class TranslationFrame;

class WritingAids : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WritingAidsLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(PushButton* EraseButton MEMBER eraseButton CONSTANT)
    Q_PROPERTY(PushButton* HintButton MEMBER hintButton CONSTANT)
    Q_PROPERTY(PushButton* AddToLibraryButton MEMBER addToLibraryButton CONSTANT)
    Q_PROPERTY(HintButtonSuggestionGuide* EraseGuide MEMBER eraseGuide CONSTANT)
    Q_PROPERTY(HintButtonSuggestionGuide* HintGuide MEMBER hintGuide CONSTANT)
    Q_PROPERTY(HintButtonSuggestionGuide* AddToLibraryGuide MEMBER addToLibraryGuide CONSTANT)
    Q_PROPERTY(QRectF FrameRect MEMBER frameRect NOTIFY changed)
    Q_PROPERTY(float ButtonSize READ ButtonSize NOTIFY changed)
    /// Where the three buttons stand, in panel units.
    Q_PROPERTY(QRectF EraseRect MEMBER eraseRect NOTIFY changed)
    Q_PROPERTY(QRectF HintRect MEMBER hintRect NOTIFY changed)
    Q_PROPERTY(QRectF AddToLibraryRect MEMBER addToLibraryRect NOTIFY changed)
    /// Where the balloon that offers a letter's meaning stands, its tail up at the sentence, in panel units: under the
    /// plate, over my frame where the gap between them holds it, else beside the frame. It wraps its text to the width.
    Q_PROPERTY(QRectF TranslationGuideRoom MEMBER translationGuideRoom NOTIFY changed)
    /// Where the balloon that offers the hint stands, its tail down at the button from its lower right corner, in
    /// panel units: clear of the plate where the gap above the button holds it, else on the plate's corner beside the
    /// letters. It wraps its text to the width.
    Q_PROPERTY(QRectF HintGuideRoom MEMBER hintGuideRoom NOTIFY changed)
    /// The same for the balloon over the erase button, its tail at its lower left corner.
    Q_PROPERTY(QRectF EraseGuideRoom MEMBER eraseGuideRoom NOTIFY changed)

public:
    explicit WritingAids(QuestionPanel& questionPanel);

    /// For a new course: nothing shows, and every balloon may open once more.
    void Reset();
    /// What every mode offers with my frame.
    void OnMyFrameShown();
    /// Stands the buttons around my frame as the layouter has set it, before it shows.
    void PlaceButtons();
    /// The hint, the library button and their balloons.
    void OfferTrainingAids();
    void HideButtons();
    void SetButtonsEnabled(bool enabled);
    void ShowHintSuggestion();

    /// In panel units.
    float ButtonSize() const { return static_cast<float>(eraseRect.width()); }
    const QRectF& GetEraseRect() const { return eraseRect; }
    const QRectF& GetHintRect() const { return hintRect; }
    const QRectF& GetAddToLibraryRect() const { return addToLibraryRect; }
    /// My frame's square, lengthened by the kana tiles in a reading question, in panel units.
    const QRectF& GetFrameRect() const { return frameRect; }
    /// The height of a balloon of one line as it bobs, without its tail and with it, in panel units.
    static constexpr float GUIDE_BODY_HEIGHT = 70;
    static constexpr float GUIDE_HEIGHT = GUIDE_BODY_HEIGHT + Theme::balloonTail;
    /// The least room between a button beside the frame and the screen's side, in panel units.
    static constexpr float SCREEN_EDGE = 8;
    /// Ink does not start on a button. In panel units.
    bool IsOnAnyButton(QPointF point) const;
    /// Where the buttons and the open balloons of my frame and the sentence stand, which another balloon leaves in
    /// sight. In panel units.
    QList<QRectF> ShownRects() const;
    /// How far under the plate's foot the chip with a letter's meaning stands, in a band this tall between the foot
    /// and my frame's paper: half a gap, or where the band is short, in its middle, its shadow as clear of the paper
    /// as the chip is of the foot; where the band is shorter than the chip and its shadow, right under the foot.
    static qreal TranslationDrop(qreal band, qreal chipHeight);

signals:
    void addToLibraryRequested();

private:
    void Update(float seconds) override;
    void offerHint();
    void showHint();
    void updateEraseButton();
    void placeButtons();
    /// The button moved up as far as it takes to stand whole on the screen.
    QRectF onScreen(QRectF button) const;
    void placeTranslationGuide();
    /// The part of `room` where the balloon with a letter's meaning stands with its tail, which reaches over the
    /// plate's rim, crossing none of the plate's texts; turns its tail to suit.
    QRectF tailOffText(const QRectF& room) const;
    /// The current sentence's chip, now and whenever its text changes.
    void placeTranslationChip();
    /// Where a balloon that points down at this button from its lower right or left corner may stand.
    QRectF guideRoomAbove(const HintButtonSuggestionGuide& guide, const QRectF& button, bool isTailRight) const;
    /// How far the tail of a balloon standing in `room` reaches beyond it, down at the button.
    qreal tailReach(const QRectF& room, const QRectF& button) const;
    /// Above the button, else under it in the column beside the frame; turns the guide's tail to suit.
    QRectF guideRoom(HintButtonSuggestionGuide& guide, const QRectF& button, bool isTailRight) const;
    void suggestPenOnlyMode(bool turnOn);

    QuestionPanel& panel;
    PushButton* eraseButton = new PushButton(this);
    PushButton* hintButton = new PushButton(this);
    PushButton* addToLibraryButton = new PushButton(this);
    HintButtonSuggestionGuide* eraseGuide;
    HintButtonSuggestionGuide* hintGuide;
    HintButtonSuggestionGuide* addToLibraryGuide;
    QRectF frameRect;
    QRectF eraseRect;
    QRectF hintRect;
    QRectF addToLibraryRect;
    QRectF translationGuideRoom;
    /// The top of my frame's paper, in panel units.
    qreal paperTop = 0;
    QPointer<TranslationFrame> placedChip;
    QRectF hintGuideRoom;
    QRectF eraseGuideRoom;
    bool isEraseButtonUsable = false;
    bool isTurnOnPenOnlyModeSuggested = false;
};
