/// Writes strokes into a frame the way a pointer on a small screen would, through the game's own resampler and pen
/// drawer, with no window. Strokes are in frame widths from the frame's centre, y up.
#pragma once

#include "handwriting/pen/PathDrawer.h"
#include "tools/trace/tracing/StrokeAlteration.h"

// The main frame on a 9:16 screen, in world units.
constexpr float TRAINING_FRAME_WIDTH = 19.03f;
constexpr float BATTLE_FRAME_WIDTH = 16.18f;

struct TraceOptions {
    Difficulty Level = DIFFICULTY_MEDIUM;
    float Speed = 1.5f; ///< Frame widths a second.
    float FrameWidth = TRAINING_FRAME_WIDTH;
};

/// Where the judge stopped a stroke that it refused, and how far along its segment the pen had come.
struct StrokeRefusal {
    int KakuNo = 0;
    std::optional<PenRefusal::Test> Failed; ///< Nothing when the drawer gave no verdict: the pen trailed off.
    int Segment = 1;                        ///< Of the kaku, from 1.
    int NumSegments = 1;
    int Gate = 0;      ///< The furthest gate crossed, from 1; 0 for none. Those after `NumGates` lie past the tail.
    int NumGates = 0;  ///< On the segment itself.
    int GoalGate = 1;  ///< The first gate of the goal zone.
    float Covered = 0; ///< The share of the segment's centre line up to the furthest gate crossed.
    float Needed = 0;  ///< Up to the goal zone.
};

/// How far a stroke that the judge took came along the last segment of its kaku that it entered, hooks left out, and
/// how far the segment's length reference had stretched it about its head.
struct StrokeReach {
    int Segment = 1; ///< Of the kaku, from 1.
    int NumSegments = 1;
    float Stretch = 1; ///< 1 where the segment has no length reference.
    float Covered = 0; ///< The share of the stretched segment up to the furthest gate crossed.
    float Needed = 0;  ///< Up to its goal zone.
};

/// What the judge made of one wrong form of a kaku: where it stopped it, or how far it came.
struct AlteredVerdict {
    bool IsRefused = false;
    StrokeRefusal Refusal;
    StrokeReach Reach;
};

/// "start zone", "corridor", "hook turn", "goal zone", "ran too long", or "none".
QString TestName(std::optional<PenRefusal::Test> test);

/// The model's own line for every kaku.
std::vector<PenStroke> ModelStrokes(const LetterModel& model, bool withHooks = true);

/// How long a kaku's model is from head to tail.
struct KakuLength {
    float FrameWidths = 0; ///< Its line in the frame, hooks and all.
    float ModelUnits = 0;  ///< Without a closing hook, the measure by which the judge classes a stroke.
};

std::vector<KakuLength> KakuLengths(const LetterModel& model);

/// Moves and scales `strokes` onto the box around `model`: per axis, but evenly if either is thin.
std::vector<PenStroke> FitToBox(std::vector<PenStroke> strokes, std::span<const PenStroke> model);

/// What a pointer reports of a stroke: 60 positions a second, on the pixels of a frame 366 wide, along a smooth
/// curve through its points.
std::vector<Vec2> PointerPositions(const PenStroke& stroke, float speed);

class LetterTracer {
public:
    LetterTracer(const LetterModel& model, const TraceOptions& options);

    /// Starts again on a blank frame, which is far quicker than building the letter anew.
    void Restart(Difficulty level, float newSpeed);
    void Restart() { Restart(options.Level, options.Speed); }
    /// Whether the stroke was taken as the next kaku.
    bool Write(const PenStroke& stroke);
    /// Writes one stroke for every kaku, and the model's after each refused one. Gives the refused kakus' numbers.
    std::vector<int> WriteLetter(std::span<const PenStroke> strokes);
    /// The same, telling where each refused stroke was stopped.
    std::vector<StrokeRefusal> ExplainLetter(std::span<const PenStroke> strokes);
    /// On a blank frame, writes the strokes before `kaku` as `WriteLetter` does and then each wrong form of it.
    /// Gives whether each was refused.
    std::vector<bool> RefusesAltered(std::span<const PenStroke> strokes, size_t kaku,
                                     const StrokeAlteration& alteration);
    /// The same, telling why each was refused or how far it came.
    std::vector<AlteredVerdict> ExplainAltered(std::span<const PenStroke> strokes, size_t kaku,
                                               const StrokeAlteration& alteration);

    const PathDrawer& GetDrawer() const { return *drawer; }
    std::span<const KakuLength> GetKakuLengths() const { return kakuLengths; }

private:
    struct KakuCounter : InkListener {
        void OnKakuAccepted(int /*kakuIndex*/) override { ++Count; }
        int Count = 0;
    };

    StrokeRefusal explainRefusal(int kakuNo) const;
    StrokeReach explainReach(size_t kaku) const;

    TraceOptions options;
    std::vector<PenStroke> modelStrokes;
    std::vector<KakuLength> kakuLengths;
    KakuCounter accepted;
    HintListener hints;
    BonusListener bonuses;
    WritingListener writing;
    LetterPathChecker letter;
    std::optional<PathDrawer> drawer;
};
