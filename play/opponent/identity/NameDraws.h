/// Chance that follows from a name, so that a stranger who comes by again is the same person.
/// The shared random source is left undisturbed.
#pragma once

#include "engine/Random.h"

#include <QString>

class NameDraws {
public:
    explicit NameDraws(const QString& name = {})
    {
        for (const QChar letter : name)
            seed += letter.unicode();
    }

    /// min <= n < max. The same until the next `Advance`.
    int Peek(int min, int max) const { return RandomSource(seed).Range(min, max); }
    void Advance() { ++seed; }
    int Next(int min, int max)
    {
        const int value = Peek(min, max);
        Advance();
        return value;
    }

private:
    std::uint32_t seed = 0;
};
