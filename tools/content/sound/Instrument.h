/// A timbre as a recipe: a few decaying partials for the body and a band of noise for the strike or the breath.
/// Wood, metal, string and skin differ only in the numbers.
#pragma once

#include <QStringView>
#include <vector>

namespace content {

inline constexpr int SAMPLE_RATE = 44100;

struct Instrument {
    struct Partial {
        float Ratio; ///< to the note's frequency
        float Level;
        float Decay; ///< seconds to fall to 1/e
    };
    struct Noise {
        float Ratio = 1; ///< of the band's centre to the note's frequency
        float Level = 0;
        float Decay = 0.01f;
        float OctavesPerSecond = 0;
    };

    QStringView Name;
    float Attack;
    std::vector<Partial> Partials;
    Noise Breath = {};
    float Bend = 0;    ///< how sharp the note starts, as a share of its frequency: a struck skin is tighter at first
    float Vibrato = 0; ///< depth, as a share of the frequency
    float Release = 0; ///< seconds to fall to 1/e once let go; 0 for instruments that cannot be held

    /// Null when there is none of that name.
    static const Instrument* Find(QStringView name);

    /// One note, from its attack until it has died away. `pitch` is a MIDI number.
    std::vector<float> Play(int pitch, float heldSeconds) const;
};

} // namespace content
