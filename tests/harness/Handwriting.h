/// Writes in a letter frame as a person does: with pointer events to the window, along the model's strokes, on virtual
/// time. What cannot be done throws, which ends a test.
#pragma once

#include "handwriting/frame/LetterFrame.h"
#include "tools/trace/tracing/LetterTracer.h"

namespace Player {

/// Frame widths a second.
inline constexpr float WRITING_SPEED = 1.5f;

/// The player's frame that takes input now, if any.
LetterFrame* OpenFrame();
/// The same, waiting a while for one to open.
LetterFrame& FindOpenFrame();
/// One stroke, in frame widths from the frame's centre, y up.
void WriteStroke(const LetterFrame& frame, const PenStroke& stroke, float speed = WRITING_SPEED);
/// The model's line for the kaku that the frame expects.
PenStroke NextStroke(const LetterFrame& frame);
void WriteNextKaku(const LetterFrame& frame);
/// A stroke that starts right and runs off the wrong way: one miss.
void WriteWrongStroke(const LetterFrame& frame);
/// All that is left of the letter, without a miss.
void WriteLetter(LetterFrame& frame = FindOpenFrame());

} // namespace Player
