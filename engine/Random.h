/// The only source of chance in the game, so that a seed replays a whole run. Not for secrets.
#pragma once

#include "engine/Service.h"

#include <algorithm>
#include <cstdint>
#include <random>

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : generator(seed) {}

    void Seed(std::uint32_t seed) { generator.seed(seed); }

    /// min <= n < max; `min` when the range is empty.
    int Range(int min, int max) { return max > min ? std::uniform_int_distribution(min, max - 1)(generator) : min; }
    /// Between the two, in either order.
    float Range(float min, float max) { return min + (max - min) * std::generate_canonical<float, 24>(generator); }
    bool Chance(int percent) { return Range(0, 100) < percent; }

    template <class List>
    void Shuffle(List& list)
    {
        std::shuffle(std::begin(list), std::end(list), generator);
    }
    /// One item of a list that is not empty.
    template <class List>
    auto Pick(const List& list)
    {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::mt19937 generator;
};

class Random : public RandomSource, public Service<Random> {
public:
    using RandomSource::RandomSource;
};
