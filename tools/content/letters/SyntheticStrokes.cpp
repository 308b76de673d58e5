/*
 * Makes a table of imitated pen strokes, equally many for each category. Segments are gathered by
 * category as letters are compiled; the table then picks models from the shortest to the longest
 * and writes each with small errors of place, direction, size and shape. One generator with a
 * fixed seed runs through all entries, so an extra or reordered draw changes those that follow.
 */
#include "tools/content/letters/SyntheticStrokes.h"

#include "engine/Random.h"
#include "handwriting/pen/StrokeLogEntry.h"

#include <numbers>

namespace content {
namespace {

constexpr size_t ENTRIES_PER_CATEGORY = 120;
constexpr float SAMPLE_INTERVAL = 1.0f / 120;

/// The share of the way covered after this share of the time. A hand starts from rest; it comes to rest again at a
/// stop or a corner, but leaves a sweep or a hook at speed.
float progress(float time, bool endsInFlight)
{
    // Rises from 0 to 1, level at both ends. At 0.62 it has reached about 0.72 and is still
    // rising; dividing by that makes the share end at 1 while in motion.
    const auto minimumJerk = [](float t) { return t * t * t * (10 - 15 * t + 6 * t * t); };
    constexpr float LIFT_TIME = 0.62f;
    constexpr float STEADY_SHARE = 0.25f;
    const float eased = endsInFlight ? minimumJerk(time * LIFT_TIME) / minimumJerk(LIFT_TIME) : minimumJerk(time);
    return Lerp(eased, time, STEADY_SHARE);
}

Vec2 pointAlong(std::span<const Vec2> line, float share)
{
    const float position = share * static_cast<float>(line.size() - 1);
    // At share 1 of 5 points, position 4 is held to step 3, whose far end is the last point. The
    // line needs two points.
    const size_t step = std::min(static_cast<size_t>(position), line.size() - 2);
    return Lerp(line[step], line[step + 1], position - static_cast<float>(step));
}

void writeByHand(StrokeLogEntry& entry, const Segment& model, RandomSource& random)
{
    using enum SegmentKind;
    const bool endsInFlight = model.IsLastOfKaku && (model.Kind == Hane || model.Kind == NanameLeft ||
                                                     model.Kind == NanameRight || model.Kind == NanameRightUp);
    // Longer strokes take longer, but far less than in proportion.
    const float duration = 0.045f * std::sqrt(model.Length()) * random.Range(0.8f, 1.3f);
    const Vec2 slip{random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f)};
    const float turn = random.Range(-4.0f, 4.0f);
    const float stretch = random.Range(0.93f, 1.07f);
    const float bow = random.Range(-0.025f, 0.025f);
    const float wave = random.Range(-0.01f, 0.01f);
    // As long as the stroke from head to tail, so a bow of 0.025 on 40 units pushes the middle out
    // by 1.
    const Vec2 across = (model.Center.back() - model.Center.front()).Perpendicular();

    // A length of 36 at a random factor of 1 lasts 0.27, which makes 33 steps and 34 points.
    const int samples = static_cast<int>(std::ceil(duration / SAMPLE_INTERVAL));
    for (int i = 0; i <= samples; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(samples);
        const float share = progress(time, endsInFlight);
        const float phase = share * std::numbers::pi_v<float>;
        const Vec2 ideal = pointAlong(model.Center, share) - model.Center.front();
        const Vec2 drawn = ideal * stretch + across * (bow * std::sin(phase) + wave * std::sin(2 * phase));
        entry.AddPoint(time * duration, (slip + RotateVector2(drawn, turn)) * MODEL_UNITS, i == samples);
    }
}

} // namespace

void SyntheticStrokes::Offer(QChar letter, int strokeIndex, const QString& category, const Segment& segment)
{
    sourcesByCategory[category].push_back({letter, strokeIndex, segment});
}

QByteArray SyntheticStrokes::MakeTable() const
{
    RandomSource random(1);
    QByteArray table;
    // Taken by copy, so that this const method can sort the sources.
    for (auto [category, sources] : sourcesByCategory) {
        std::ranges::stable_sort(sources, {}, [](const Source& source) { return source.Model.Length(); });
        for (size_t i = 0; i < ENTRIES_PER_CATEGORY; ++i) {
            // Spreads the picks evenly from first to last: of 239 sources it takes every second
            // one, and a single source serves all 120 entries.
            const Source& source = sources[i * (sources.size() - 1) / (ENTRIES_PER_CATEGORY - 1)];
            StrokeLogEntry entry{source.Letter, source.StrokeIndex, category};
            writeByHand(entry, source.Model, random);
            table += entry.ToString().toUtf8() + '\n';
        }
    }
    return table;
}

} // namespace content
