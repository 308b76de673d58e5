/// tessaro-trace: shows a model author which strokes of real handwriting the judge refuses.
/// Reads one letter a line, {"letter": "十", "strokes": [[[x, y], …], …]} with x and y from 0 to 1 and y down.

#include "core/kanji/BushuManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "engine/Text.h"
#include "engine/storage/Resources.h"
#include "tools/trace/tracing/LetterTracer.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

namespace {

constexpr float MIN_SPEED = 0.01f;

std::optional<std::vector<PenStroke>> readStrokes(const QJsonValue& list)
{
    constexpr double MAX_COORDINATE = 1e4;
    const auto isCoordinate = [](const QJsonValue& value) {
        return value.isDouble() && std::abs(value.toDouble()) < MAX_COORDINATE;
    };
    std::vector<PenStroke> strokes;
    for (const QJsonValue points : list.toArray()) {
        PenStroke& stroke = strokes.emplace_back();
        for (const QJsonValue point : points.toArray()) {
            if (!isCoordinate(point[0]) || !isCoordinate(point[1]))
                return std::nullopt;
            stroke.push_back({static_cast<float>(point[0].toDouble()), -static_cast<float>(point[1].toDouble())});
        }
        if (stroke.empty())
            return std::nullopt;
    }
    return strokes;
}

/// The name and value of the field that follows "letter" in the report.
std::pair<QString, QJsonValue> trace(const QJsonDocument& record, const TraceOptions& options)
{
    const auto error = [](const QString& message) { return std::pair(u"error"_s, QJsonValue(message)); };
    const QString letter = record[u"letter"].toString();
    const std::optional<std::vector<PenStroke>> strokes = readStrokes(record[u"strokes"]);
    if (!record.isObject() || !strokes)
        return error(u"not a letter with strokes of [x, y] points"_s);
    const std::optional<LetterModel> model = LetterModel::Exists(letter) ? LetterModel::Load(letter) : std::nullopt;
    if (!model)
        return error(u"no model"_s);
    const std::vector<PenStroke> modelStrokes = ModelStrokes(*model);
    if (strokes->size() != modelStrokes.size())
        return error(u"%1 strokes, but the model has %2"_s.arg(strokes->size()).arg(modelStrokes.size()));

    QJsonArray missed;
    for (const int kakuNo : LetterTracer(*model, options).WriteLetter(FitToBox(*strokes, modelStrokes)))
        missed.append(kakuNo);
    return {u"missed"_s, missed};
}

void report(const QJsonDocument& record, const TraceOptions& options)
{
    // Joined by hand, as a JSON object would sort "error" before "letter".
    const auto field = [](const QString& name, const QJsonValue& value) {
        return QJsonDocument(QJsonObject{{name, value}}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    };
    const auto [name, value] = trace(record, options);
    std::printf("{%s,%s}\n", field(u"letter"_s, record[u"letter"].toString()).constData(),
                field(name, value).constData());
}

int fail(const QString& message)
{
    std::fprintf(stderr, "tessaro-trace: %s\n", qUtf8Printable(message));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption difficulty(u"difficulty"_s, u"easy, medium (the default) or hard."_s, u"level"_s,
                                        u"medium"_s);
    const QCommandLineOption speed(u"speed"_s, u"Frame widths a second; 1.5 by default."_s, u"speed"_s, u"1.5"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Judges recorded handwriting and lists the refused strokes of each letter."_s);
    parser.addHelpOption();
    parser.addOptions({difficulty, speed});
    parser.addPositionalArgument(u"FILE"_s, uR"(One {"letter": …, "strokes": [[[x, y], …], …]} a line.)"_s);
    parser.process(application);

    const QHash<QString, Difficulty> levels{
        {u"easy"_s, DIFFICULTY_EASY}, {u"medium"_s, DIFFICULTY_MEDIUM}, {u"hard"_s, DIFFICULTY_HARD}};
    const TraceOptions options{levels.value(parser.value(difficulty)), parser.value(speed).toFloat()};
    if (!levels.contains(parser.value(difficulty)))
        return fail(u"the difficulty must be easy, medium or hard"_s);
    if (!std::isfinite(options.Speed) || options.Speed < MIN_SPEED)
        return fail(u"the speed must be a number, at least %1"_s.arg(MIN_SPEED));
    if (parser.positionalArguments().size() != 1)
        return fail(u"give one file; see --help"_s);
    QFile file(parser.positionalArguments().front());
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.fileName() + u": "_s + file.errorString());
    if (!Resources::Mount())
        return fail(u"the game's data was not found"_s);

    const KanjiKakuManager kakus;
    const BushuManager radicals;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            report(QJsonDocument::fromJson(line), options);
    }
}
