/// One effect or piece of music as its score writes it down; `data/sound/README.md` describes the notation.
#pragma once

#include "tools/content/sound/Instrument.h"

#include <QString>
#include <vector>

namespace content {

struct Score {
    struct Note {
        std::vector<int> Pitches; ///< MIDI numbers; several make a chord
        int Step = 0;
        int HeldSteps = 1;
    };
    struct Voice {
        const Instrument* PlayedOn = nullptr;
        float Gain = 1;
        float Pan = 0;
        std::vector<Note> Notes = {};
        int Steps = 0;
    };

    QString Name;
    bool IsMusic = false;
    float StepSeconds = 0.1f;
    float LevelDb = -15;
    float Room = 0;
    std::vector<Voice> Voices = {};

    /// The length of the longest voice.
    int Steps() const;
};

/// The pieces of a score file. Throws `std::runtime_error` that names the line of the first mistake.
std::vector<Score> ParseScores(const QString& text);

} // namespace content
