#include "handwriting/judge/PathGate.h"

#include <algorithm>
#include <cmath>

namespace {

// Gates widen from the head of a stroke toward its body. World units.
constexpr float FIRST_GATE_WIDTH = 1.3f;
constexpr float GATE_SPREAD = 0.6f;
constexpr float MAX_GATE_WIDTH = 7.5f;
/// The outline is looked for within this share of a gate.
constexpr float INNER_SHARE = 0.4f;

/// Where a gate's ends are to be moved because it crosses other gates in a bend.
struct CornerZone {
    std::optional<Vec2> P1;
    std::optional<Vec2> P2;
};

std::optional<Vec2> crossing(const PathGate& a, const PathGate& b)
{
    return CalcIntersection({a.P1, a.P2}, {b.P1, b.P2});
}

bool isOnP1Side(const PathGate& gate, Vec2 point)
{
    return SqrDistance(gate.P1, point) < SqrDistance(gate.P2, point);
}

void moveP1To(PathGate& gate, Vec2 end)
{
    gate.P1 = end;
    gate.P2 = gate.Center * 2 - end;
}

void measurePenWidth(PathGate& gate, std::span<const Vec2> contour)
{
    const Vec2 reach = (gate.P1 - gate.Center) * INNER_SHARE;
    const LineSegment inner{gate.Center + reach, gate.Center - reach};
    std::optional<Vec2> first;
    std::optional<Vec2> second;
    for (size_t i = 0; i < contour.size(); ++i) {
        const std::optional<Vec2> hit = CalcIntersection(inner, {contour[i], contour[(i + 1) % contour.size()]});
        if (!hit)
            continue;
        if (!first)
            first = hit;
        else if (!second || std::min(Distance(*first, *hit), Distance(*second, *hit)) > Distance(*first, *second))
            second = hit;
    }
    if (first && second) {
        gate.CenterOffset = (*first + *second) * 0.5f - gate.Center;
        gate.PenWidth = Distance(*first, *second);
    }
}

void extend(std::vector<PathGate>& gates, int count)
{
    const PathGate last = gates.back();
    const Vec2 step = (last.Center - gates[gates.size() - 3].Center) * 0.5f;
    // The gate before the last counts twice. Averaging the turn keeps a leftward stroke, near ±180°, leftward.
    const float turn = std::remainder(gates[gates.size() - 2].DirAngle - last.DirAngle, 360.0f);
    const float direction = last.DirAngle + turn * 2 / 3;
    for (int i = 1; i <= count; ++i)
        gates.emplace_back(last.Center + step * static_cast<float>(i), direction, last.GetLength()).IsExtended = true;
}

std::vector<CornerZone> findCornerZones(std::span<const PathGate> gates)
{
    std::vector<CornerZone> zones(gates.size());
    for (size_t i = 0; i < gates.size(); ++i) {
        for (const PathGate& other : gates) {
            if (const std::optional<Vec2> point = crossing(gates[i], other))
                (isOnP1Side(other, *point) ? zones[i].P1 : zones[i].P2) = point;
        }
    }
    // All gates of one bend fan out from the point that the first of them found.
    for (size_t i = 1; i < zones.size(); ++i) {
        for (const auto side : {&CornerZone::P1, &CornerZone::P2}) {
            if (zones[i].*side && zones[i - 1].*side)
                zones[i].*side = zones[i - 1].*side;
        }
    }
    return zones;
}

/// Shortens and turns the gates in bends until none crosses another, so the pen meets them in order.
void untangle(std::span<PathGate> gates)
{
    const std::vector<CornerZone> zones = findCornerZones(gates);
    for (size_t i = 0; i < gates.size(); ++i) {
        if (zones[i].P1)
            moveP1To(gates[i], *zones[i].P1);
        else if (zones[i].P2)
            moveP1To(gates[i], gates[i].Center * 2 - *zones[i].P2);
    }
    for (size_t i = 1; i < gates.size(); ++i) {
        for (size_t j = i; j-- > 0;) {
            if (const std::optional<Vec2> point = crossing(gates[i], gates[j]))
                moveP1To(gates[i], isOnP1Side(gates[j], *point) ? gates[j].P1 : gates[j].P2);
        }
    }
}

} // namespace

PathGate::PathGate(Vec2 center, float dirAngle, float width)
    : Center(center), P1(center + RotateVector2({0, width / 2}, dirAngle)), P2(center * 2 - P1), DirAngle(dirAngle)
{
}

float PathGate::GetLength() const
{
    return Distance(P1, P2);
}

float PathGate::GetSqrDistFromGate(Vec2 point) const
{
    const Vec2 local = point - DynamicOffset;
    return SqrDistance(local, NearestPointOnSegment({P1, P2}, local));
}

std::optional<Vec2> PathGate::CalcPointIntersection(LineSegment step) const
{
    return CalcIntersection({P1 + DynamicOffset, P2 + DynamicOffset}, step);
}

std::vector<PathGate> LayGates(std::span<const Vec2> center, std::span<const Vec2> contour, int numExtended)
{
    std::vector<PathGate> gates;
    gates.reserve(center.size() + numExtended);
    float length = 0;
    for (size_t i = 1; i < center.size(); ++i) {
        length += Distance(center[i - 1], center[i]);
        const float width = std::min(GATE_SPREAD * length + FIRST_GATE_WIDTH, MAX_GATE_WIDTH);
        measurePenWidth(gates.emplace_back(center[i], Vector2ToAngle(center[i] - center[i - 1]), width), contour);
    }
    extend(gates, numExtended);
    untangle(gates);
    return gates;
}
