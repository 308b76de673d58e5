/// The cell where the answer goes. It hides its kanji when that is to be written, and its reading when that is asked.
#pragma once

#include "core/Enums.h"
#include "core/kanji/FourWordPuzzle.h"
#include "engine/scene/ObjectList.h"
#include "ui/sentence/LayoutLetterWithYomigana.h"

class QuestionBlank : public LayoutLetterWithYomigana {
    Q_OBJECT
    QML_NAMED_ELEMENT(QuestionBlankLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ObjectList* Answers MEMBER Answers CONSTANT)
    Q_PROPERTY(bool IsYomiMode MEMBER isYomiMode CONSTANT)
    Q_PROPERTY(QList<bool> ArrowsPointOut READ ArrowsPointOut CONSTANT)
    Q_PROPERTY(bool IsEmphasized MEMBER isEmphasized NOTIFY changed)
    Q_PROPERTY(bool IsScaledUp READ IsScaledUp NOTIFY changed)
    Q_PROPERTY(float ScaledUpSize MEMBER SCALED_UP_SIZE CONSTANT)
    Q_PROPERTY(float ScaledUpShift MEMBER scaledUpShift NOTIFY changed)
    Q_PROPERTY(bool IsPermanentHintMode MEMBER IsPermanentHintMode CONSTANT)
    Q_PROPERTY(bool ShowsSlot READ ShowsSlot NOTIFY changed)
    Q_PROPERTY(float SlotWidth MEMBER slotWidth NOTIFY changed)
    Q_PROPERTY(float SlotHeight READ SlotHeight NOTIFY changed)

public:
    static constexpr float SCALE_UP_TIME = 1.5f;
    static constexpr float SCALED_UP_SIZE = SentenceGrid::ENLARGED_BLANK;

    QuestionBlank(LetterLayoutPlate& plate, const GridCell& cell, QColor letterColor, bool isYomi);

    void StartEmphasizing();
    void StopEmphasizing();
    /// For a moment, so that a small reading can be made out.
    void ScaleUp();
    void ScaleDown();
    bool IsScaledUp() const { return isScaledUp; }
    /// How far down the blank moves while it is enlarged, so that its reading keeps the plate's margin above it
    /// (up where it would reach into the foot's instead); in panel units.
    void SetScaledUpShift(float shift) { Set(scaledUpShift, shift); }
    void OnClicked() override;

    void ShowYomi() { Set(YomiganaDisplay, Yomigana); }
    /// The burst of an answer that has landed here. In a battle only the winner's has one.
    void PlayParticle(bool isOnlineBattle, bool keepDrawnPaths, DrawerType drawerType);

    bool IsPuzzleCentre() const { return puzzle.has_value(); }
    /// Whether the slot of a reading question's answer stands over this blank and those after it on its line: until
    /// the answer shows in the reading's place.
    bool ShowsSlot() const { return isYomiMode && slotWidth > 0 && YomiganaDisplay.isEmpty(); }
    float SlotWidth() const { return slotWidth; }
    /// The height of the slot that a reading question's answer goes in: as tall as a reading over the word would
    /// be, and never less than small text.
    float SlotHeight() const;
    /// The slot stands in the reading's row over the blanks of its word on this line, from this blank's left edge;
    /// nothing over the blanks after the first.
    void SetSlotWidth(float width) { Set(slotWidth, width); }
    /// A puzzle's top, left, right and bottom arrow, each pointing the way its word is read; otherwise none.
    QList<bool> ArrowsPointOut() const;

    /// The model letter stays in view while the player writes, and the cell shows it faintly, as the one to trace.
    bool IsPermanentHintMode;
    /// The answer frames whose ink shows here once they are stowed.
    ObjectList* Answers = new ObjectList(this);

signals:
    void burst(QColor color);

private:
    std::optional<PuzzleLayout> puzzle;
    bool isYomiMode;
    bool isEmphasized = false;
    bool isScaledUp = false;
    float scaledUpShift = 0;
    float slotWidth = 0;
};
