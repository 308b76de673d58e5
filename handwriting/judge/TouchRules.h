/// Which contacts between strokes are part of a letter's form. Ends that merely come close, as dots, hooks and the
/// tips of sweeps often do, must not count as touching.
#pragma once

#include "handwriting/judge/StrokePathChecker.h"

/// Whether the end of `touching` that `type` names may touch `touched`.
/// `offset` is the index of the earlier of the two minus that of the later.
bool MayTouch(const StrokePathChecker& touching, const StrokePathChecker& touched, AdjacentType type, int offset);
