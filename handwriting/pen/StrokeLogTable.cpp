/*
 * Parses the stroke table into entries by category and makes new strokes by averaging a few that
 * fit. A line with too few fields is skipped, while a bad index or length ends the reading and
 * keeps the entries before it. Blend then only reads: it draws candidates, averages them with
 * blend and stretches the result to the wanted time.
 */
#include "handwriting/pen/StrokeLogTable.h"

#include "engine/Log.h"

namespace {

constexpr size_t MAX_BLENDED_ENTRIES = 3;
// Counts steps, so with both ends a blend takes 16 samples.
constexpr int NUM_BLENDED_STROKE_POINTS = 15;

// An unreadable point is logged and becomes a zero point; its entry is kept.
StrokeLogPoint parsePoint(const QString& text)
{
    const auto fail = [](const QString& reason) {
        Log::Error(reason);
        return StrokeLogPoint{};
    };
    const QStringList parts = text.split(u',');
    if (parts.size() < 3)
        return fail(u"Not enough elements."_s);
    bool hasTime = false;
    bool hasX = false;
    bool hasY = false;
    const StrokeLogPoint point{parts[0].toFloat(&hasTime), parts[1].toInt(&hasX), parts[2].toInt(&hasY)};
    if (!hasTime)
        return fail(u"t value not found"_s);
    if (!hasX)
        return fail(u"x value not found"_s);
    return hasY ? point : fail(u"y value not found"_s);
}

std::optional<StrokeLogEntry> parseEntry(const QStringList& fields)
{
    bool hasIndex = false;
    bool hasLength = false;
    // The caller has checked that there are enough fields to index.
    StrokeLogEntry entry{fields[0], fields[1].toInt(&hasIndex), fields[2], fields[3].toFloat(&hasLength)};
    if (!hasIndex || !hasLength)
        return std::nullopt;
    for (const QString& point : fields[4].split(u'|'))
        entry.Points.push_back(parsePoint(point));
    return entry;
}

// Needs at least one entry. The result has a category but no letter or index.
StrokeLogEntry blend(std::span<const StrokeLogEntry* const> entries)
{
    StrokeLogEntry blended{.StrokeName = entries.front()->StrokeName};
    const auto count = static_cast<float>(entries.size());
    for (int i = 0; i <= NUM_BLENDED_STROKE_POINTS; ++i) {
        float timeSum = 0;
        Vec2 positionSum;
        for (const StrokeLogEntry* entry : entries) {
            // Each entry is sampled at the same share of its own duration, so slow and fast
            // strokes line up. At step 5, entries of 0.6 s and 0.9 s are read at 0.2 and 0.3, and
            // the blended time is 0.25.
            const float time = static_cast<float>(i) / NUM_BLENDED_STROKE_POINTS * entry->GetStrokeDrawTime();
            timeSum += time;
            positionSum += entry->GetInterpolatedPos(time, {1, 1}).Position;
        }
        blended.AddPoint(timeSum / count, positionSum / count, true);
    }
    return blended;
}

} // namespace

StrokeLogTable::StrokeLogTable(const QString& text)
{
    constexpr int NUM_FIELDS = 5;
    for (const QString& line : text.split(u'\n')) {
        const QStringList fields = line.split(u':');
        // Blank lines end up here too, such as the one after a final line break.
        if (fields.size() < NUM_FIELDS) {
            Log::Info(u"Ignoring line:"_s + line);
            continue;
        }
        std::optional<StrokeLogEntry> entry = parseEntry(fields);
        if (!entry) {
            Log::Error(u"The stroke table is damaged from this line on:"_s + line);
            return;
        }
        entriesByCategory[fields[2]].push_back(std::move(*entry));
    }
}

std::optional<StrokeLogEntry> StrokeLogTable::Blend(const StrokeShape& stroke, float drawTime,
                                                    RandomSource& random) const
{
    const auto entries = entriesByCategory.constFind(stroke.GetStrokePathCategoryName());
    if (entries == entriesByCategory.cend())
        return std::nullopt;

    const float length = stroke.GetHeadToTailDistAlongPath();
    const auto count = static_cast<int>(entries->size());
    std::vector<const StrokeLogEntry*> chosen;
    // Draws may repeat, so one entry can count twice in the blend. With only as many draws as
    // entries, a fitting one can also be missed.
    for (int attempt = 0; attempt < count && chosen.size() < MAX_BLENDED_ENTRIES; ++attempt) {
        const StrokeLogEntry& entry = (*entries)[random.Range(0, count)];
        if (entry.IsStrokeCompatible(length, stroke.GetAverageAngle()))
            chosen.push_back(&entry);
    }
    if (chosen.empty())
        return std::nullopt;
    StrokeLogEntry blended = blend(chosen);
    blended.ScaleTime(drawTime);
    return blended;
}
