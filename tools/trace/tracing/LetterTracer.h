/// Writes strokes into a frame the way a pointer on a small screen would, through the game's own resampler and pen
/// drawer, with no window. Strokes are in frame widths from the frame's centre, y up.
#pragma once

#include "handwriting/pen/PathDrawer.h"

using PenStroke = std::vector<Vec2>;

// The main frame on a 9:16 screen, in world units.
constexpr float TRAINING_FRAME_WIDTH = 19.03f;
constexpr float BATTLE_FRAME_WIDTH = 16.79f;

struct TraceOptions {
    Difficulty Level = DIFFICULTY_MEDIUM;
    float Speed = 1.5f; ///< Frame widths a second.
    float FrameWidth = TRAINING_FRAME_WIDTH;
};

/// The model's own line for every kaku.
std::vector<PenStroke> ModelStrokes(const LetterModel& model, bool withHooks = true);

/// Moves and scales `strokes` onto the box around `model`: per axis, but evenly if either is thin.
std::vector<PenStroke> FitToBox(std::vector<PenStroke> strokes, std::span<const PenStroke> model);

/// What a pointer reports of a stroke: 60 positions a second, on the pixels of a frame 366 wide.
std::vector<Vec2> PointerPositions(const PenStroke& stroke, float speed);

class LetterTracer {
public:
    LetterTracer(const LetterModel& model, const TraceOptions& options);

    /// Starts again on a blank frame, which is far quicker than building the letter anew.
    void Restart(Difficulty level, float newSpeed);
    /// Whether the stroke was taken as the next kaku.
    bool Write(const PenStroke& stroke);
    /// Writes one stroke for every kaku, and the model's after each refused one. Gives the refused kakus' numbers.
    std::vector<int> WriteLetter(std::span<const PenStroke> strokes);

    const PathDrawer& GetDrawer() const { return *drawer; }

private:
    struct KakuCounter : InkListener {
        void OnKakuAccepted(int /*kakuIndex*/) override { ++Count; }
        int Count = 0;
    };

    float speed = 0;
    std::vector<PenStroke> modelStrokes;
    KakuCounter accepted;
    HintListener hints;
    BonusListener bonuses;
    WritingListener writing;
    LetterPathChecker letter;
    std::optional<PathDrawer> drawer;
};
