#include "tools/content/letters/StrokeSplitter.h"

#include "tools/content/common/Polyline.h"
#include "tools/content/letters/CenterLine.h"
#include "tools/content/letters/Corners.h"

namespace content {
namespace {

using enum SegmentKind;

constexpr float MAX_HOOK_LENGTH = 22;
constexpr float ALWAYS_HOOK_LENGTH = 6;
/// A piece whose head and tail differ by more is no horizontal, vertical or sweep.
constexpr float BENT_ANGLE = 65;

/// The kind that a stroke type stands for, if it is one of those that are written in one movement.
std::optional<SegmentKind> plainKind(QChar type)
{
    constexpr std::array KINDS{Yoko, Tate, NanameLeft, Ten, NanameRight, NanameRightUp};
    const qsizetype index = PLAIN_STROKE_TYPES.indexOf(type);
    return index >= 0 ? std::optional(KINDS[index]) : std::nullopt;
}

SegmentKind kindByDirection(const Segment& segment)
{
    const float angle = segment.Angle();
    const bool headsLeft = angle < -112 || angle > 150;
    if (Bend(segment.Center) > BENT_ANGLE && !(headsLeft && segment.IsLastOfKaku))
        return Sonota;
    if (headsLeft)
        return NanameLeft;
    if (angle < -68)
        return Tate;
    if (angle < -20)
        return NanameRight;
    return angle < 20 ? Yoko : NanameRightUp;
}

/// Whether a stroke can be what its type says. A few drawings have their types mixed up, or list another form first.
bool headsLike(SegmentKind kind, float angle)
{
    const auto isWithin = [angle](float middle, float reach) { return FoldedAngleDifference(angle, middle) <= reach; };
    switch (kind) {
    case Yoko: return isWithin(0, 25);
    case Tate: return isWithin(-90, 30);
    case NanameLeft: return isWithin(-135, 50);
    case NanameRight: return isWithin(-40, 40);
    case NanameRightUp: return isWithin(45, 40);
    default: return isWithin(-75, 65);
    }
}

SegmentKind kindOfWholeKaku(const Segment& segment, const QString& types)
{
    constexpr float MAX_TEN_LENGTH = 30;
    for (const QChar type : types) {
        const std::optional<SegmentKind> kind = plainKind(type);
        if (kind && headsLike(*kind, segment.Angle()) && (kind != Ten || segment.Length() < MAX_TEN_LENGTH))
            return *kind;
    }
    return kindByDirection(segment);
}

bool isHook(const Segment& last, const QString& types)
{
    if (last.Length() < ALWAYS_HOOK_LENGTH)
        return true;
    // The rise that ends a ㇙ is no hook but a stroke of its own, the rise that stands alone as ㇀: a hand writes it,
    // where it may leave a hook's flick out. Taken for a hook, a ㇙ stopped before its rise passed.
    if (types.contains(u'㇙'))
        return false;
    const bool isHookType =
        std::ranges::any_of(types, [](QChar type) { return QStringView(u"㇚㇆㇟㇂㇃㇁㇖㇉㇈㇌").contains(type); });
    const float angle = last.Angle();
    const bool turnsBack = isHookType ? angle > 15 || angle < -115 : angle > 50 || angle < -165;
    return last.Length() < MAX_HOOK_LENGTH && turnsBack;
}

} // namespace

std::vector<Segment> SplitStroke(const KanjiVgStroke& stroke, int kaku)
{
    std::vector<Vec2> drawn;
    for (const Vec2 point : stroke.Points)
        drawn.push_back({point.x - KANJIVG_BOX / 2, KANJIVG_BOX / 2 - point.y});

    const std::span<const Vec2> line = TrimDotFlick(drawn, stroke.Type);
    std::vector<int> cuts = FindCuts(line, stroke.Type);
    cuts.push_back(static_cast<int>(line.size()) - 1);

    std::vector<Segment> segments;
    int head = 0;
    for (const int tail : cuts) {
        const std::span<const Vec2> piece = line.subspan(head, tail - head + 1);
        Segment segment{.Center = MakeCenterLine(piece, DECISION_SPACING),
                        .Stored = MakeCenterLine(piece, STORED_SPACING),
                        .Kaku = kaku,
                        .IsFirstOfKaku = head == 0,
                        .IsLastOfKaku = tail == cuts.back()};
        if (cuts.size() == 1)
            segment.Kind = kindOfWholeKaku(segment, stroke.Type);
        else
            segment.Kind = segment.IsLastOfKaku && isHook(segment, stroke.Type) ? Hane : kindByDirection(segment);
        segments.push_back(std::move(segment));
        head = tail;
    }
    return segments;
}

} // namespace content
