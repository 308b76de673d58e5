#include "engine/draw/Ribbon.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <ranges>
#include <span>

namespace {

constexpr float MIN_STEP = 1e-3f;
/// The cosine of the sharpest turn that a run takes in its stride: 35 degrees.
constexpr float MIN_RUN_COSINE = 0.82f;
/// Facets longer than this share of the ribbon's width would show.
constexpr float MAX_FACET_SHARE = 0.25f;
constexpr int MAX_ROUNDING_PASSES = 2;
/// Keeps a stretched texture from wrapping around to its other end.
constexpr float STRETCH_INSET = 0.01f;
/// A cut that runs nearer the ribbon's own way than this cosine's angle would reach far along it: the end is cut
/// straight across instead.
constexpr float MIN_CUT_SLOPE = 0.3f;

RibbonPoint mix(const RibbonPoint& from, const RibbonPoint& to, float t)
{
    return {Lerp(from.Position, to.Position, t), Lerp(from.Width, to.Width, t)};
}

RibbonPath relaxed(const RibbonPath& path)
{
    RibbonPath result = path;
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        result[i] = mix(path[i], mix(path[i - 1], path[i + 1], 0.5f), 0.5f);
    return result;
}

RibbonPath withCornersCut(const RibbonPath& path)
{
    RibbonPath result{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        result.push_back(mix(path[i], path[i - 1], 0.25f));
        result.push_back(mix(path[i], path[i + 1], 0.25f));
    }
    result.push_back(path.back());
    return result;
}

bool isFaceted(const RibbonPath& path)
{
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += Distance(path[i - 1].Position, path[i].Position);
    const float width = std::ranges::max(path, {}, &RibbonPoint::Width).Width;
    return length > MAX_FACET_SHARE * width * static_cast<float>(path.size() - 1);
}

/// Whether one straight piece from the first point to the last stands for all that lie between.
bool isStraight(std::span<const RibbonPoint> piece, float tolerance)
{
    const Vec2 chord = piece.back().Position - piece.front().Position;
    if (chord.SquaredLength() < MIN_STEP * MIN_STEP)
        return false;
    return std::ranges::all_of(piece, [&](const RibbonPoint& point) {
        const float t = Dot(point.Position - piece.front().Position, chord) / chord.SquaredLength();
        const RibbonPoint onChord = mix(piece.front(), piece.back(), Clamp01(t));
        return Distance(point.Position, onChord.Position) + std::abs(point.Width - onChord.Width) / 2 <= tolerance;
    });
}

/// A cut across the ribbon. It is opaque out to `Inner` and has faded away at `Outer`.
struct Section {
    Vec2 Center;
    Vec2 Heading; ///< Toward the next section; the last keeps that of the one before.
    float Along = 0;
    float Inner = 0;
    float Outer = 0;
    Rgba Color;
    /// For a section laid between two others, the share of the way from the one before it to the one after; negative
    /// for one of the path's own.
    float Between = -1;
};

class Tessellator {
public:
    Tessellator(const RibbonStyle& style, float pixelSize, float tileLength, Mesh& mesh)
        : style(style), pixelSize(pixelSize), tileLength(tileLength), mesh(mesh)
    {
    }

    void Add(const RibbonPath& path)
    {
        std::vector<Section> sections = cut(path);
        if (tileLength > 0 && style.TileEnds >= 0)
            holdTiles(sections);
        const std::size_t last = sections.size() - 1;
        std::size_t first = 0;
        for (std::size_t i = 1; i < last; ++i) {
            if (Dot(sections[i - 1].Heading, sections[i].Heading) >= MIN_RUN_COSINE)
                continue;
            addRun(std::span(sections).subspan(first, i - first + 1), first == 0 ? style.Head : RibbonCap::Flat,
                   RibbonCap::Joint, first == 0 ? style.HeadSlant : Vec2{}, first == 0 ? style.HeadCut : Vec2{}, {});
            first = i;
        }
        addRun(std::span(sections).subspan(first), first == 0 ? style.Head : RibbonCap::Flat, style.Tail,
               first == 0 ? style.HeadSlant : Vec2{}, first == 0 ? style.HeadCut : Vec2{}, style.TailCut);
    }

private:
    std::vector<Section> cut(const RibbonPath& path)
    {
        std::vector<Section> sections;
        sections.reserve(path.size());
        for (const RibbonPoint& point : path) {
            Section section{.Center = point.Position + style.Shift, .Heading = {1, 0}};
            if (!sections.empty()) {
                const Vec2 step = section.Center - sections.back().Center;
                const float stepLength = step.Length();
                if (stepLength < MIN_STEP)
                    continue;
                section.Heading = sections.back().Heading = step / stepLength;
                section.Along = length += stepLength;
            }
            // A line thinner than a pixel is drawn one pixel wide and paler.
            const float width = std::max(0.0f, style.WidthFactor * (point.Width + style.WidthOffset));
            section.Inner = std::max(0.0f, width - pixelSize) / 2;
            section.Outer = section.Inner + pixelSize;
            section.Color.a = width / pixelSize;
            sections.push_back(section);
        }
        for (Section& section : sections)
            section.Color = Lerp(style.StartColor, style.EndColor, share(section.Along)).Faded(section.Color.a);
        return sections;
    }

    /// Lays only whole tiles: past the last, a row where it ends, beyond which the ribbon shows the column they start
    /// at. Without that row the texture would run on between the rows on either side, squeezing the last tile.
    void holdTiles(std::vector<Section>& sections)
    {
        heldAlong = std::floor(length / tileLength) * tileLength;
        const auto after =
            std::ranges::find_if(sections, [&](const Section& section) { return section.Along > heldAlong; });
        if (after == sections.begin() || after == sections.end() || std::prev(after)->Along == heldAlong)
            return;
        const Section& before = *std::prev(after);
        const float t = (heldAlong - before.Along) / (after->Along - before.Along);
        Section held = before;
        held.Along = heldAlong;
        held.Color = Lerp(before.Color, after->Color, t);
        held.Between = t;
        sections.insert(after, held);
    }

    void addRun(std::span<const Section> run, RibbonCap head, RibbonCap tail, Vec2 headSlant, Vec2 headCut,
                Vec2 tailCut)
    {
        const std::size_t last = run.size() - 1;
        const Vec2 tailHeading = run[last > 0 ? last - 1 : 0].Heading;
        const auto rowAt = [&](std::size_t i) {
            const Vec2 heading = i == last ? tailHeading
                                 : i == 0  ? run[i].Heading
                                           : (run[i - 1].Heading + run[i].Heading).Normalized();
            const Vec2 cut = i == 0 && head == RibbonCap::Flat      ? headCut
                             : i == last && tail == RibbonCap::Flat ? tailCut
                                                                    : Vec2{};
            return rowOf(run[i], heading, cut);
        };
        addCap(run.front(), run.front().Heading, -1, head, headSlant);
        for (std::size_t i = 0; i <= last; ++i) {
            // A row laid between two others lies on the straight edges of the quads between them, so that the
            // ribbon keeps its shape.
            const bool isBetween = run[i].Between >= 0 && i > 0 && i < last;
            const Row row = isBetween ? Lerp(rowAt(i - 1), rowAt(i + 1), run[i].Between) : rowAt(i);
            const Mesh::Index first = addRow(run[i], row);
            for (Mesh::Index column = 0; i > 0 && column < rowSize - 1; ++column)
                mesh.AddQuad(first - rowSize + column, first - rowSize + column + 1, first + column,
                             first + column + 1);
        }
        addCap(run.back(), tailHeading, 1, tail);
    }

    /// The places of a row's points, from its outer left edge across to its outer right, and how far along the ribbon
    /// each lies.
    struct Row {
        std::array<Vec2, 5> Positions;
        std::array<float, 5> Alongs;

        friend Row Lerp(const Row& from, const Row& to, float t)
        {
            Row row;
            for (std::size_t i = 0; i < row.Positions.size(); ++i) {
                row.Positions[i] = ::Lerp(from.Positions[i], to.Positions[i], t);
                row.Alongs[i] = ::Lerp(from.Alongs[i], to.Alongs[i], t);
            }
            return row;
        }
    };

    /// A row across the ribbon, or along a `cut`: each of its points as far to the side as it would lie straight
    /// across, and as far along as the point lies.
    static Row rowOf(const Section& section, Vec2 heading, Vec2 cut)
    {
        const Vec2 left = heading.Perpendicular();
        const float slope = Dot(cut.Normalized(), left);
        const Vec2 side = std::abs(slope) >= MIN_CUT_SLOPE ? cut.Normalized() / slope : left;
        Row row;
        const float reaches[] = {section.Outer, section.Inner, 0, -section.Inner, -section.Outer};
        for (std::size_t i = 0; i < row.Positions.size(); ++i) {
            const Vec2 offset = side * reaches[i];
            row.Positions[i] = section.Center + offset;
            row.Alongs[i] = section.Along + Dot(offset, heading);
        }
        return row;
    }

    /// Adds the row, its texture laid on as far along as each point lies; the first point's index.
    Mesh::Index addRow(const Section& section, const Row& row)
    {
        const auto add = [&](std::size_t i, float v, Rgba color) {
            return mesh.Add(row.Positions[i], {textureU(row.Alongs[i]), v}, color);
        };
        const Mesh::Index first = add(0, 0, section.Color.Faded(0));
        add(1, 0, section.Color);
        if (isTextured)
            add(2, 0.5f, section.Color);
        add(3, 1, section.Color);
        add(4, 1, section.Color.Faded(0));
        return first;
    }

    /// Two quarter fans, from either edge to the tip. `outward` is -1 at the head and 1 at the tail. A `slant`
    /// stretches the fan on the side toward it and flattens it on the other; its edges and its tip stay where they
    /// are, so that it still meets the ribbon smoothly.
    void addCap(const Section& section, Vec2 heading, float outward, RibbonCap cap, Vec2 slant = {})
    {
        if (cap == RibbonCap::Flat)
            return;
        const int fine = std::clamp(static_cast<int>(1.5f * std::sqrt(section.Outer / pixelSize)), 2, 8);
        const int steps = style.HasCoarseEnds ? std::max(2, fine / 2) : fine;
        const Mesh::Index hub = mesh.Add(section.Center, {textureU(section.Along), 0.5f}, section.Color);
        for (const float side : {1.0f, -1.0f}) {
            for (int step = 0; step <= steps; ++step) {
                const float angle =
                    std::numbers::pi_v<float> / 2 * static_cast<float>(step) / static_cast<float>(steps);
                const float across = side * std::cos(angle);
                const float ahead = outward * std::sin(angle) * (1 + across * Dot(heading.Perpendicular(), slant));
                const Vec2 ray = heading.Perpendicular() * across + heading * ahead;
                const Vec2 uv{textureU(section.Along + ahead * section.Inner),
                              0.5f - 0.5f * (cap == RibbonCap::Round ? side : across)};
                const Mesh::Index rim = mesh.Add(section.Center + ray * section.Inner, uv, section.Color);
                mesh.Add(section.Center + ray * section.Outer, uv, section.Color.Faded(0));
                if (step > 0) {
                    mesh.AddTriangle(hub, rim - 2, rim);
                    mesh.AddQuad(rim - 2, rim - 1, rim, rim + 1);
                }
            }
        }
    }

    float share(float along) const { return length > 0 ? along / length : 0; }

    float textureU(float along) const
    {
        return tileLength > 0 ? std::max(0.0f, style.TileEnds) + std::min(along, heldAlong) / tileLength
                              : std::clamp(share(along), STRETCH_INSET, 1 - STRETCH_INSET);
    }

    const RibbonStyle& style;
    float pixelSize;
    float tileLength;
    Mesh& mesh;
    /// A textured row has a vertex in its middle too, or the texture would shear where the width changes.
    bool isTextured = !style.Texture.isEmpty();
    Mesh::Index rowSize = isTextured ? 5 : 4;
    float length = 0;
    /// Past this, the tiles hold at the column that they start at: only whole ones are laid, each where its place
    /// from the head puts it.
    float heldAlong = std::numeric_limits<float>::infinity();
};

} // namespace

RibbonPath SmoothPath(RibbonPath path)
{
    if (path.size() < 3)
        return path;
    path = relaxed(path);
    for (int pass = 0; pass < MAX_ROUNDING_PASSES && isFaceted(path); ++pass)
        path = withCornersCut(path);
    return path;
}

RibbonPath SimplifyPath(const RibbonPath& path, float unseenShare)
{
    if (path.size() < 3)
        return path;
    const float tolerance = unseenShare * std::ranges::max(path, {}, &RibbonPoint::Width).Width;
    RibbonPath kept{path.front()};
    for (std::size_t first = 0, next = 2; next < path.size(); ++next) {
        if (!isStraight(std::span(path).subspan(first, next - first + 1), tolerance)) {
            first = next - 1;
            kept.push_back(path[first]);
        }
    }
    kept.push_back(path.back());
    return kept;
}

RibbonPath BendCorners(const RibbonPath& path, std::span<const std::size_t> corners, float radiusShare)
{
    // Gentler turns are drawn well as they are; an arc turns in steps of at most this many radians.
    constexpr float GENTLE_COSINE = 0.94f;
    constexpr float ARC_STEP = 0.2f;
    // A leg shared with another corner gives each of them up to half of it; one that ends the path nearly all of it.
    constexpr float SHARED_LEG_SHARE = 0.5f;
    constexpr float END_LEG_SHARE = 0.85f;
    // A leg's point nearer the arc than this many widths is dropped.
    constexpr float SLIVER_WIDTHS = 0.25f;
    // The legs' lines cross this many widths from the corner or nearer, or the corner itself is the arc's control;
    // and an arc is cut from legs that curve into it by up to this share further out than from straight ones.
    constexpr float NEAR_CORNER_WIDTHS = 0.5f;
    constexpr float MOST_REACH_GROWTH = 1.5f;
    if (path.size() < 3 || corners.empty())
        return path;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        along.push_back(along.back() + Distance(path[i - 1].Position, path[i].Position));
    const auto at = [&](float distance) {
        const auto next = std::ranges::lower_bound(along, distance);
        const auto i =
            static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(next - along.begin(), 1, std::ssize(along) - 1));
        const float t = Clamp01((distance - along[i - 1]) / std::max(along[i] - along[i - 1], 1e-6f));
        return mix(path[i - 1], path[i], t);
    };

    struct Bend {
        float From = 0;
        float To = 0;
        RibbonPath Arc;
    };
    std::vector<Bend> bends;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const std::size_t corner = corners[k];
        if (corner == 0 || corner + 1 >= path.size())
            continue;
        const RibbonPoint& tip = path[corner];
        const float here = along[corner];
        const float before = k > 0 ? SHARED_LEG_SHARE * (here - along[corners[k - 1]]) : END_LEG_SHARE * here;
        const float after = k + 1 < corners.size() ? SHARED_LEG_SHARE * (along[corners[k + 1]] - here)
                                                   : END_LEG_SHARE * (along.back() - here);
        // The legs' headings, over about a width of each.
        const Vec2 in = (tip.Position - at(here - std::min(tip.Width, before)).Position).Normalized();
        const Vec2 out = (at(here + std::min(tip.Width, after)).Position - tip.Position).Normalized();
        const float cosine = Dot(in, out);
        if (cosine > GENTLE_COSINE || in == Vec2{} || out == Vec2{})
            continue;
        const float turn = std::acos(std::clamp(cosine, -1.0f, 1.0f));
        const float most = std::min(before, after);
        // A point of a leg this near the arc would leave a sliver of the line heading its own way, a step in the
        // ribbon's edges; the leg runs straight on to the arc instead.
        const float sliver = SLIVER_WIDTHS * tip.Width;
        // The arc leaves each leg along the leg's own heading where it meets it, so that the line has no kink at
        // either end of it: its control point is where the legs' lines through the places where it is cut from
        // them cross, which is the corner where the legs are straight up to it. Where they do not cross ahead of
        // both, it is the corner.
        struct Cut {
            float From = 0;
            float To = 0;
            Vec2 Start;
            Vec2 End;
            Vec2 Control;
            float Arc = 0;
            float Room = 0;
        };
        const auto cutAt = [&](float reach) {
            Cut cut{.From = std::max(here - reach - sliver, here - before),
                    .To = std::min(here + reach + sliver, here + after),
                    .Start = at(here - reach).Position,
                    .End = at(here + reach).Position,
                    .Control = tip.Position};
            const auto last = std::ranges::find_if(along | std::views::reverse, [&](float d) { return d < cut.From; });
            const auto first = std::ranges::find_if(along, [&](float d) { return d > cut.To; });
            if (last != along.rend() && first != along.end()) {
                const Vec2 legIn = cut.Start - path[static_cast<std::size_t>(along.rend() - last - 1)].Position;
                const Vec2 legOut = path[static_cast<std::size_t>(first - along.begin())].Position - cut.End;
                const float cross = legIn.x * legOut.y - legIn.y * legOut.x;
                if (std::abs(cross) > MIN_STEP * legIn.Length() * legOut.Length()) {
                    const Vec2 gap = cut.End - cut.Start;
                    const float s = (gap.x * legOut.y - gap.y * legOut.x) / cross;
                    const float t = (gap.x * legIn.y - gap.y * legIn.x) / cross;
                    const Vec2 crossing = cut.Start + legIn * s;
                    if (s > 0 && t < 0 && Distance(crossing, tip.Position) < NEAR_CORNER_WIDTHS * tip.Width)
                        cut.Control = crossing;
                }
            }
            const Vec2 leaving = (cut.Control - cut.Start).Normalized();
            const Vec2 arriving = (cut.End - cut.Control).Normalized();
            cut.Arc = leaving == Vec2{} || arriving == Vec2{}
                          ? turn
                          : std::acos(std::clamp(Dot(leaving, arriving), -1.0f, 1.0f));
            cut.Room = std::min(Distance(cut.Start, cut.Control), Distance(cut.Control, cut.End));
            return cut;
        };
        const auto wanted = [&](const Cut& cut) {
            return radiusShare * tip.Width * std::tan(std::min(cut.Arc, 3.0f) / 2);
        };
        // Legs that curve into the corner turn further between the lines through their ends than over a width of
        // each; the arc is cut from them further out once, to keep its radius.
        const float reach = std::min(radiusShare * tip.Width * std::tan(std::min(turn, 3.0f) / 2), most);
        Cut cut = cutAt(reach);
        if (cut.Control != tip.Position && wanted(cut) > cut.Room && reach < most)
            cut = cutAt(std::min({reach + wanted(cut) - cut.Room, MOST_REACH_GROWTH * reach, most}));
        // A circle's arc, tangent to both legs' lines, of the radius that the corner asks for or as near it as fits:
        // a conic about the control point whose weight makes it one. The legs run on straight to it, along the lines
        // on which its ends lie.
        const Vec2 control = cut.Control;
        const float arc = cut.Arc;
        const Vec2 leaving = (control - cut.Start).Normalized();
        const Vec2 arriving = (cut.End - control).Normalized();
        const float tangent = std::min(wanted(cut), cut.Room);
        const RibbonPoint arcStart = {control - leaving * tangent, at(here - tangent).Width};
        const RibbonPoint arcEnd = {control + arriving * tangent, at(here + tangent).Width};
        const float weight = std::cos(arc / 2);
        const int steps = std::max(2, static_cast<int>(std::ceil(arc / ARC_STEP)));
        Bend bend{.From = cut.From, .To = cut.To, .Arc = {arcStart}};
        for (int step = 1; step < steps; ++step) {
            const float s = static_cast<float>(step) / static_cast<float>(steps);
            const float a = (1 - s) * (1 - s);
            const float b = 2 * weight * s * (1 - s);
            const float c = s * s;
            const float sum = a + b + c;
            bend.Arc.push_back({(arcStart.Position * a + control * b + arcEnd.Position * c) / sum,
                                (arcStart.Width * a + tip.Width * b + arcEnd.Width * c) / sum});
        }
        bend.Arc.push_back(arcEnd);
        bends.push_back(std::move(bend));
    }

    RibbonPath bent;
    std::size_t i = 0;
    for (const Bend& bend : bends) {
        for (; i < path.size() && along[i] < bend.From; ++i)
            bent.push_back(path[i]);
        bent.insert(bent.end(), bend.Arc.begin(), bend.Arc.end());
        while (i < path.size() && along[i] <= bend.To)
            ++i;
    }
    bent.insert(bent.end(), path.begin() + static_cast<std::ptrdiff_t>(i), path.end());
    return bent;
}

void TessellateRibbon(const RibbonPath& path, const RibbonStyle& style, float pixelSize, float tileLength, Mesh& mesh)
{
    if (!path.empty())
        Tessellator(style, pixelSize, tileLength, mesh).Add(path);
}
