/// The model of one kanji inside one frame: its chain of segments in world units, a cursor on the segment that is
/// to be written next, and the shift by which the whole model follows the writer.
/// Indexes of segments and kakus start at 0, kaku numbers at 1. Cursor queries need a letter (`HasLetter`).
#pragma once

#include "handwriting/judge/StrokePathChecker.h"

class LetterPathChecker {
public:
    /// For a frame with this centre in its drawing position. `frameWidth` is the main frame's, in world units.
    LetterPathChecker(Vec2 centerPos, float frameWidth);
    Q_DISABLE_COPY_MOVE(LetterPathChecker)
    ~LetterPathChecker() = default;

    /// Builds the letter from scratch, which ends the life of the previous segments.
    /// False, with no letter left, when `kanji` has no model.
    bool SetLetter(const QString& kanji);
    void SetLetter(const LetterModel& model);
    /// Lengthens the hooks of letters set from now on.
    void SetHaneExpand(float ratio) { haneExpandRatio = ratio; }

    // The letter.
    bool HasLetter() const { return !strokes.empty(); }
    const QString& GetLetter() const { return kanjiLetter; }
    const std::optional<LetterRadical>& GetRadical() const { return radical; }
    Vec2 GetCenterPos() const { return centerPos; }
    float GetFrameWidth() const { return frameWidth; }
    Vec2 GetLetterScale() const { return letterScale; }
    std::span<const StrokePathChecker> GetStrokes() const { return strokes; }
    std::span<StrokePathChecker> GetStrokes() { return strokes; }
    int GetNumTotalStrokes() const { return static_cast<int>(strokes.size()); }
    int GetNumTotalKakus() const { return strokes.empty() ? 0 : strokes.back().KakuIndex + 1; }
    KakuGroup GetAllKakus() const;
    /// -1 for an index outside the letter.
    int GetKakuIndexFromStrokeIndex(int strokeIndex) const;
    /// The indexes of the segments that make up these kakus. Numbers outside the letter add nothing.
    std::vector<int> GetStrokeIndexes(const KakuGroup& group) const;
    Vec2 GetRefPosFromKaku(int kakuIndex, StrokeEnd end, bool applyDynamicScale) const;
    /// The centre of a group of kakus, and a point above it for a balloon. Nothing for a group without segments.
    std::optional<Vec2> GetKakuGroupCogPos(const KakuGroup& group) const;
    std::optional<Vec2> GetKakuGroupTopPos(const KakuGroup& group) const;
    int GetClosestStrokeIndex(Vec2 position) const;

    // The cursor. It never leaves the letter.
    int GetCurrentStrokeIndex() const { return currentStrokeIndex; }
    int GetCurrentKakuIndex() const { return HasLetter() ? current().KakuIndex : 0; }
    const StrokePathChecker& GetCurrentStrokePathChecker() const { return current(); }
    StrokePathChecker& GetCurrentStrokePathChecker() { return strokes[currentStrokeIndex]; }
    void ProceedToNextStroke();
    void GoBackToPrevStroke();
    void ProceedToNextKaku();
    void GoBackToPrevKaku();
    /// Back to the first segment, with all gates open and nothing stretched.
    void ResetAll();

    bool DoesNextStrokeExist() const { return current().Next != nullptr; }
    bool IsNextStrokeConnected() const { return current().IsConnectedToNextStroke(); }
    bool IsPrevStrokeConnected() const { return currentStrokeIndex > 0 && current().IsConnectedToPrevStroke(); }
    bool IsNextStrokeSkippable() const { return DoesNextStrokeExist() && current().Next->IsSkippable(); }
    bool IsCurrentKakuTheLast() const { return kakusAfterCurrent() == 0; }
    bool HasFinishedAllStrokes() const { return !DoesNextStrokeExist() && current().HasReachedGoalZone(); }

    // The segment under the cursor. Distances are model units; head and centre are neither moved nor stretched.
    bool IsCurrentStrokeHane() const { return current().IsStrokeHane; }
    bool IsCurrentStrokeTen() const { return current().IsStrokeTen; }
    float GetCurrentStrokeHeadToTailDist() const { return current().GetHeadToTailDist(); }
    float GetPrevStrokeTailToCurrentStrokeHeadDist() const { return current().GetPrevTailToHeadDist(); }
    Vec2 GetCurrentStrokeHeadPos() const { return current().GetHeadPos(); }
    Vec2 GetCurrentStrokeCenterPos(float relativePos) const;
    Vec2 GetCurrentStrokeCenterDir(float relativePos) const;

    // Starting a kaku.
    Vec2 GetCurrentStartPos() const { return current().GetStartPos(); }
    bool IsStartPosCloseEnough(Vec2 position) const;
    bool IsAnyOtherStartPosCloser(Vec2 position) const;

    // Following the writer.
    /// Shifts the model so that the current segment starts at `position`.
    void RelocateToStartAt(Vec2 position);
    void BackupRelocationOffset();
    void RestoreRelocationOffset();
    /// Shifts the model onto what has been drawn and stretches the coming kaku to match it.
    void RealignTo(std::span<const DrawnSegment> drawn);

private:
    const StrokePathChecker& current() const { return strokes[currentStrokeIndex]; }
    int kakusAfterCurrent() const { return GetNumTotalKakus() - GetCurrentKakuIndex() - 1; }
    std::span<const StrokePathChecker> strokesOfKaku(int kakuIndex) const;
    void moveToKaku(int kakuIndex);
    void setRelocationOffset(Vec2 offset);

    Vec2 centerPos;
    float frameWidth;
    float haneExpandRatio = 1;
    QString kanjiLetter;
    std::optional<LetterRadical> radical;
    Vec2 letterScale{1, 1};
    std::vector<StrokePathChecker> strokes;
    int currentStrokeIndex = 0;
    Vec2 backupRelocationOffset;
};
