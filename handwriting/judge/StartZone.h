/// How near a stroke's head a pen must come down for the judge to take the stroke. Kept apart from the judge, so that
/// the letter tools that build on it read the same measure.
#pragma once

/// The pen-down, pulled toward the head as the difficulty sets, must lie within this share of the frame's width.
constexpr float START_POS_THRESHOLD_RATIO = 0.15f;

/// How far from a stroke's head, in shares of the frame's width, a hand may come down and be taken, where the
/// pen-down is pulled the share `pull` of the way toward the head.
constexpr float StartReach(float pull)
{
    return START_POS_THRESHOLD_RATIO / (1 - pull);
}
