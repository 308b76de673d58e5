#include "handwriting/pen/PointerResampler.h"

#include <algorithm>
#include <cmath>

void PointerResampler::Begin(Vec2 position)
{
    pointer = lastSample = position;
}

std::span<const Vec2> PointerResampler::MoveTo(Vec2 position)
{
    // A pointer cannot cross this many samples in one event. The limit only keeps wild input from costing time.
    constexpr size_t MAX_SAMPLES = 256;

    samples.clear();
    const Vec2 heading = (position - pointer).Normalized();
    while (Distance(lastSample, position) >= spacing && samples.size() < MAX_SAMPLES) {
        // Where the pointer's path leaves the circle around the last sample.
        const Vec2 fromSample = pointer - lastSample;
        const float along = Dot(fromSample, heading);
        const float halfChord =
            std::sqrt(std::max(0.0f, along * along - Dot(fromSample, fromSample) + spacing * spacing));
        pointer = lastSample = pointer + heading * (halfChord - along);
        samples.push_back(lastSample);
    }
    pointer = position;
    return samples;
}
