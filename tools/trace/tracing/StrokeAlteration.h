/// A wrong way of writing one stroke of a letter, for measuring what the judge refuses: drawn backwards, stopped
/// short, turned about its head, or the next stroke drawn in its place.
#pragma once

#include "tools/trace/tracing/StrokeCurve.h"

#include <QString>

#include <optional>
#include <span>

struct StrokeAlteration {
    enum class Kind { Reverse, Stop, Turn, Swap };

    /// "reverse", "stop:F" with F from 0 to 1, "turn:DEG" or "swap"; nothing for anything else.
    static std::optional<StrokeAlteration> Parse(const QString& text);

    /// The wrong forms of stroke `kaku` of `strokes`: a turn gives both ways, and the last stroke has no swap.
    std::vector<PenStroke> Apply(std::span<const PenStroke> strokes, size_t kaku) const;

    Kind Type = Kind::Reverse;
    float Amount = 0; ///< The share of the stroke kept, or the degrees turned.
};
