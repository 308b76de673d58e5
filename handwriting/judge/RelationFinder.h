/// Examines every pair of a letter's segments once, and records on the later one how it sits against the earlier.
#pragma once

#include "handwriting/judge/StrokePathChecker.h"

/// Crossings are found across the whole letter, all other relations only within a chunk (`LetterModel::ChunkOfKaku`).
void DiscoverRelations(std::span<StrokePathChecker> strokes, std::span<const int> chunkOfKaku, float frameWidth);
