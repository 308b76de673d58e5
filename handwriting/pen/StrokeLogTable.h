/// Written strokes by category: the raw material of the computer opponent's handwriting.
#pragma once

#include "engine/Random.h"
#include "handwriting/model/StrokeShape.h"
#include "handwriting/pen/StrokeLogEntry.h"

#include <QHash>

class StrokeLogTable {
public:
    /// Reads one entry a line, and logs what it cannot read.
    explicit StrokeLogTable(const QString& text);

    /// A few entries that fit the stroke, picked at random and blended into one that lasts `drawTime`.
    std::optional<StrokeLogEntry> Blend(const StrokeShape& stroke, float drawTime, RandomSource& random) const;

private:
    QHash<QString, std::vector<StrokeLogEntry>> entriesByCategory;
};
