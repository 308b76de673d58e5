/*
 * Turns JSON lists of strokes into pen strokes and writes a letter back as compact JSON. Both
 * directions shift the origin by half a frame and flip y, so they must change together: y = 0.25
 * in a record is 0.25 in memory, and y = 1 is -0.5.
 */
#include "tools/trace/tracing/LetterRecords.h"

#include "engine/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

constexpr double MAX_COORDINATE = 1e4;
constexpr double COORDINATE_STEP = 1e-5;

} // namespace

std::optional<std::vector<PenStroke>> ReadStrokes(const QJsonValue& list)
{
    const auto isCoordinate = [](const QJsonValue& value) {
        return value.isDouble() && std::abs(value.toDouble()) < MAX_COORDINATE;
    };
    std::vector<PenStroke> strokes;
    // A value that is no array reads as an empty one: as the whole list it gives no strokes, but
    // as one stroke it fails the whole read below.
    for (const QJsonValue points : list.toArray()) {
        PenStroke& stroke = strokes.emplace_back();
        for (const QJsonValue point : points.toArray()) {
            // A missing element is not a double, so points that are too short fail here too.
            if (!isCoordinate(point[0]) || !isCoordinate(point[1]))
                return std::nullopt;
            const Vec2 position{static_cast<float>(point[0].toDouble()), static_cast<float>(point[1].toDouble())};
            stroke.push_back({position.x - 0.5f, 0.5f - position.y});
        }
        if (stroke.empty())
            return std::nullopt;
    }
    return strokes;
}

QByteArray LetterRecord(const QString& letter, std::span<const PenStroke> strokes)
{
    const auto coordinate = [](float value) { return std::round(value / COORDINATE_STEP) * COORDINATE_STEP; };
    QJsonArray list;
    for (const PenStroke& stroke : strokes) {
        QJsonArray points;
        for (const Vec2 point : stroke)
            points.append(QJsonArray{coordinate(point.x + 0.5f), coordinate(0.5f - point.y)});
        list.append(points);
    }
    return QJsonDocument(QJsonObject{{u"letter"_s, letter}, {u"strokes"_s, list}}).toJson(QJsonDocument::Compact);
}
