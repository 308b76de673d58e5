/*
 * Places a template in world space and answers questions of length, direction, nearest point and
 * crossing. `ApplyRotationScaleOffset` rewrites the points and keeps the scale, by which
 * `ModelDistance` divides to get back to model units. Lengths and position ratios all go through
 * that function, so they don't depend on the size at which the letter is shown. Positions and
 * angles, in contrast, are those of the placed points.
 */
#include "handwriting/model/StrokeShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

// The base class is initialised before the members, so the centre line is classified before `data`
// is moved into `path`. The classes thus describe the unplaced template and don't change with
// later placing.
StrokeShape::StrokeShape(const QString& name, StrokePathData data)
    : StrokeClasses(ClassifyStroke(name, data.Center)), StrokePathName(name), path(std::move(data))
{
}

void StrokeShape::ApplyRotationScaleOffset(Vec2 position, Vec2 scale, float rotation)
{
    // Points are changed in place, so a second call builds on the first, while the scale is
    // replaced.
    strokeScale = scale;
    for (std::vector<Vec2>* line : {&path.Center, &path.Contour}) {
        for (Vec2& point : *line) {
            const Vec2 turned = rotation == 0 ? point : RotateVector2(point, rotation);
            // With rotation 90, scale 2, 3 and position 10, 10, the point 100, 0 turns to 0, 100,
            // is scaled to 0, 300 and ends at 10, 310.
            point = position + ScalePerAxis(turned, scale);
        }
    }
}

QString StrokeShape::GetStrokePathCategoryName() const
{
    const qsizetype separator = StrokePathName.lastIndexOf(u'_');
    const QStringView serial = QStringView(StrokePathName).mid(separator + 1);
    // "naname_left_cont_011" gives "naname_left_cont"; a name whose last part isn't all digits
    // stays whole. The test for an empty part is needed because `all_of` holds for one.
    const bool hasSerial =
        separator >= 0 && !serial.isEmpty() && std::ranges::all_of(serial, [](QChar c) { return c.isDigit(); });
    return hasSerial ? StrokePathName.left(separator) : StrokePathName;
}

float StrokeShape::ModelDistance(Vec2 from, Vec2 to) const
{
    // Neither scale may be 0. The sign doesn't matter, as `hypot` squares both terms.
    return std::hypot((to.x - from.x) / strokeScale.x, (to.y - from.y) / strokeScale.y);
}

float StrokeShape::GetHeadToTailDist() const
{
    return ModelDistance(GetHeadPos(), GetTailPos());
}

float StrokeShape::GetHeadToTailDistAlongPath() const
{
    return lengthUpTo(GetNumPathCenter() - 1);
}

float StrokeShape::GetPacePointCount() const
{
    // 1.5 units of the 109-unit drawings that the models come from, at least ten points a line, as the models were
    // once stored; the paces of traces were set for those.
    constexpr float PACE_POINT_SPACING = 120;
    constexpr float MIN_PACE_POINTS = 10;
    // A line of 2400 units gives 2400 / 120 + 1 = 21 points; one of 600 would give 6 and is raised
    // to 10.
    return std::max(MIN_PACE_POINTS, GetHeadToTailDistAlongPath() / PACE_POINT_SPACING + 1);
}

float StrokeShape::GetAverageAngle() const
{
    return Vector2ToAngle(GetTailPos() - GetHeadPos());
}

bool StrokeShape::IsStrokeVertical() const
{
    constexpr float TOLERANCE = 18;
    // Both ends must head the same way, so a stroke that goes down and comes back up is not
    // vertical.
    const auto heads = [this](float direction) {
        return std::abs(AverageHeadAngle(path.Center) - direction) < TOLERANCE &&
               std::abs(AverageTailAngle(path.Center) - direction) < TOLERANCE;
    };
    return heads(-90) || heads(90);
}

NearestPoint StrokeShape::GetNearestPoint(Vec2 position) const
{
    const PolylinePoint nearest = NearestPointOnPolyline(path.Center, position);
    // Nearness is judged in world units, the ratio in model units.
    return {nearest.Position, ratioAt(nearest.Step, nearest.Position)};
}

std::optional<StrokeCrossing> StrokeShape::GetCrossingPoint(const StrokeShape& other) const
{
    // Chords overlap by one step, so that no crossing slips between two of them.
    constexpr int CHORD_STEPS = 4;
    constexpr int CHORD_STRIDE = 3;
    const auto chord = [](const StrokeShape& stroke, int first) {
        // Chords start at points 0, 3, 6 and so on, spanning 0 to 4, then 3 to 7. The last one is
        // cut short at the tail.
        const int last = std::min(first + CHORD_STEPS, stroke.GetNumPathCenter() - 1);
        return LineSegment{stroke.GetCenterPos(first), stroke.GetCenterPos(last)};
    };

    // Chords lie within the box around their stroke's centre line, so strokes whose boxes lie apart never cross.
    const auto box = [](const StrokeShape& stroke) {
        const auto [left, right] = std::ranges::minmax(stroke.path.Center | std::views::transform(&Vec2::x));
        const auto [bottom, top] = std::ranges::minmax(stroke.path.Center | std::views::transform(&Vec2::y));
        return std::array{left, right, bottom, top};
    };
    const std::array mine = box(*this);
    const std::array others = box(other);
    // Boxes that merely share an edge go on to the full test, since strokes may meet there.
    if (mine[0] > others[1] || others[0] > mine[1] || mine[2] > others[3] || others[2] > mine[3])
        return std::nullopt;

    // The search runs from this stroke's head, and the first pair of chords that meets ends it.
    // With several crossings, the one on the earliest chord of this stroke is given.
    for (int i = 0; i < GetNumPathCenter() - 1; i += CHORD_STRIDE) {
        for (int j = 0; j < other.GetNumPathCenter() - 1; j += CHORD_STRIDE) {
            if (const std::optional<Vec2> crossing = CalcIntersection(chord(*this, i), chord(other, j)))
                return StrokeCrossing{*crossing, ratioAt(i, *crossing), other.ratioAt(j, *crossing)};
        }
    }
    return std::nullopt;
}

// The length from the head to the point at `index`: 0 for the head, the whole line for the last
// index.
float StrokeShape::lengthUpTo(int index) const
{
    float length = 0;
    for (int i = 0; i < index; ++i)
        length += ModelDistance(path.Center[i], path.Center[i + 1]);
    return length;
}

float StrokeShape::ratioAt(int index, Vec2 pointBeyond) const
{
    const float total = GetHeadToTailDistAlongPath();
    // Adds the straight distance from the point at `index`: 700 units up to it and 100 beyond, on
    // a line of 2000, give 0.4. A line whose points all coincide has no length and gives 0 instead
    // of a division by zero.
    return total > 0 ? (lengthUpTo(index) + ModelDistance(path.Center[index], pointBeyond)) / total : 0;
}
