/// Turns a score into samples: plays its voices, puts them in a room and sets the loudness.
#pragma once

#include "tools/content/sound/Score.h"

#include <vector>

namespace content {

/// Samples between -1 and 1, one list for each channel.
using Recording = std::vector<std::vector<float>>;

/// Performs a score at the loudness it asks for, or as near as it gets without clipping. An effect is mono and ends
/// when it has died away. Music is stereo and exactly as long as its bars: what still rings at the end sounds on
/// at the beginning, so that the loop has no seam.
Recording Perform(const Score& score);

} // namespace content
