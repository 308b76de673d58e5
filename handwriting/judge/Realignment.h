/// Makes the model follow the writer between two kakus. Someone who writes a little off to one side, or a little
/// large, must not be judged against a model that stays put.
#pragma once

#include "handwriting/judge/StrokePathChecker.h"

/// Stretches the kaku that starts at segment `next` to match what was drawn of its length references, and gives
/// the shift that best lays that segment's alignment targets on their ink. The strokes must not be relocated.
Vec2 Realign(std::span<StrokePathChecker> strokes, int next, std::span<const DrawnSegment> drawn);
