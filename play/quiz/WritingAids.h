/// The buttons on the corners of my frame (erase, hint, library), the balloons that introduce them, and the offer to
/// switch pen-only mode on or off.
#pragma once

#include "handwriting/frame/HintButtonSuggestionGuide.h"
#include "ui/widgets/PushButton.h"

#include <QRectF>

class QuestionPanel;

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

public:
    explicit WritingAids(QuestionPanel& questionPanel);

    /// For a new course: nothing shows, and every balloon may open once more.
    void Reset();
    /// What every mode offers with my frame.
    void OnMyFrameShown();
    /// The hint, the library button and their balloons.
    void OfferTrainingAids();
    void HideButtons();
    void SetButtonsEnabled(bool enabled);
    void ShowHintSuggestion();

    /// In panel units.
    float ButtonSize() const { return static_cast<float>(eraseRect.width()); }
    /// Ink does not start on a button. In panel units.
    bool IsOnAnyButton(QPointF point) const;

signals:
    void addToLibraryRequested();

private:
    void Update(float seconds) override;
    void offerHint();
    void showHint();
    void updateEraseButton();
    void placeButtons();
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
    bool isEraseButtonUsable = false;
    bool isTurnOnPenOnlyModeSuggested = false;
};
