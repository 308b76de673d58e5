/*
 * Turns a short text into an alteration, and an alteration into the misdrawn strokes it stands
 * for, with the geometry left to StrokeCurve.
 */
#include "tools/trace/tracing/StrokeAlteration.h"

#include <cmath>

std::optional<StrokeAlteration> StrokeAlteration::Parse(const QString& text)
{
    const QString name = text.section(u':', 0, 0);
    const QString argument = text.section(u':', 1);
    bool isNumber = false;
    const float amount = argument.toFloat(&isNumber);
    // These two take no argument, so even a bare trailing colon, as in "swap:", is refused.
    if ((name == u"reverse" || name == u"swap") && !text.contains(u':'))
        return StrokeAlteration{name == u"reverse" ? Kind::Reverse : Kind::Swap};
    // NaN fails both comparisons, so only the turn below needs a check for finite numbers.
    if (name == u"stop" && isNumber && amount >= 0 && amount <= 1)
        return StrokeAlteration{Kind::Stop, amount};
    if (name == u"turn" && isNumber && std::isfinite(amount))
        return StrokeAlteration{Kind::Turn, amount};
    return std::nullopt;
}

std::vector<PenStroke> StrokeAlteration::Apply(std::span<const PenStroke> strokes, size_t kaku) const
{
    const PenStroke& stroke = strokes[kaku];
    switch (Type) {
    case Kind::Reverse: return {PenStroke(stroke.rbegin(), stroke.rend())};
    case Kind::Stop: return {CutAtShare(stroke, Amount)};
    case Kind::Turn: return {TurnedAboutHead(stroke, Amount), TurnedAboutHead(stroke, -Amount)};
    case Kind::Swap:
        // Of three strokes, kaku 2 has no follower and gives an empty list.
        if (kaku + 1 < strokes.size())
            return {strokes[kaku + 1]};
        return {};
    }
    return {};
}
