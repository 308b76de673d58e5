/// All the ink on one frame: a DrawnPath for every segment that the drawer holds, and the rewards that play on whole
/// kakus. Segment indexes that it does not hold are ignored, as a peer may send any.
#pragma once

#include "engine/Random.h"
#include "handwriting/ink/DrawnPath.h"
#include "handwriting/judge/LetterPathChecker.h"
#include "handwriting/pen/PenListeners.h"

class InkDisplay : public Graphic, public InkListener {
public:
    struct Setup {
        QString Pen;
        InkPlacement Placement;
        /// Of the frame that shows the ink.
        float FrameWidth = 0;
        bool IsOnlineBattle = false;
        /// The colour of the side whose writing another's small frame shows: every tint and mark on its ink takes it,
        /// so that the frame shows no colour but its side's.
        std::optional<Rgba> Side;
    };

    InkDisplay(Graphic* parent, const LetterPathChecker& letter, const Setup& setup);

    int GetNumDrawnPaths() const { return static_cast<int>(paths.size()); }
    const PenTexture& GetPen() const { return *pen; }
    const InkPlacement& GetPlacement() const { return placement; }
    float GetFrameWidth() const { return frameWidth; }

    void OnSegmentAdded(const DrawnSegment& segment) override;
    void OnLastSegmentChanged(const DrawnSegment& segment) override;
    void OnLastSegmentRemoved() override;
    void OnHaneSweetSpot() override;
    void OnHaraiSweetSpot() override;
    void OnHaraiEnded() override;
    void OnKakuAccepted(int kakuIndex) override;
    void OnLetterAligned(Vec2 centerOffset, float relativeSize) override;
    void OnKakuGroupEarned(const KakuGroup& group) override;

    /// The green tint and the sound of a kaku that is right or, in a battle, won.
    void EmphasizeKakuGreen(int kakuIndex);
    /// Tints the kakus gold for a while, as a hint that names them is read.
    void EmphasizeKakus(const KakuGroup& group);
    void ShowTracers(int segment, float relativePos, float durationRatio);
    /// Praises a segment whose end lines up with another's.
    void ShowEndMark(int segment, EndType end);
    void FadeAway(float seconds);
    /// Shows the whole letter as its model has it, as if it had just been written.
    void WriteModel();
    /// Shows a share of one of the model's segments. They must come in order.
    void WriteModelSegment(int index, float share);

    /// An earned group has shrunk to this point, from which its energy ball should leave.
    std::function<void(const KakuGroup&, Vec2)> OnEnergyBallReady;

private:
    DrawnSegment modelSegment(int index, float share) const;
    DrawnPath* pathAt(int segment) const;
    /// The ink of the whole kaku that `segment` belongs to.
    std::vector<DrawnPath*> kakuInkOf(int segment) const;
    /// The ink that praise for `segment` lights: its kaku's, when that is the one written last.
    std::vector<DrawnPath*> praisedInkOf(int segment) const;
    DrawnPath* lastPath() const { return pathAt(GetNumDrawnPaths() - 1); }
    std::vector<DrawnPath*> inkOf(const KakuGroup& group) const;
    /// Tints the ink, in place of every tint of another colour on the letter.
    void tint(const std::vector<DrawnPath*>& ink, Rgba color, float seconds,
              DrawnPath::TintKind kind = DrawnPath::TintKind::Feedback);

    /// `color`, or the side's colour on another's frame.
    Rgba shown(const QColor& color) const { return side.value_or(Rgba::From(color)); }

    const LetterPathChecker& letter;
    std::shared_ptr<const PenTexture> pen;
    InkPlacement placement;
    float frameWidth;
    bool isOnlineBattle;
    std::optional<Rgba> side;
    std::vector<DrawnPath*> paths;
    RandomSource decoration{0};
};
