/// tessaro-trace: shows a model author which strokes of real handwriting the judge refuses, where it stopped them,
/// and how often it refuses the same hands' strokes written wrongly.
/// Reads one letter a line, {"letter": "十", "strokes": [[[x, y], …], …]} with x and y from 0 to 1 and y down.

#include "core/kanji/BushuManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "engine/Text.h"
#include "engine/storage/Resources.h"
#include "tools/trace/tracing/KakuShape.h"
#include "tools/trace/tracing/LetterRecords.h"
#include "tools/trace/tracing/LetterTracer.h"
#include "tools/trace/tracing/RefusalTrials.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

namespace {

// The slowest --speed that is accepted, in frame widths a second.
constexpr float MIN_SPEED = 0.01f;

// What the command line asks for. `main` fills the first five fields by position, so their order
// here must match the order there.
struct Settings {
    TraceOptions Trace;
    // Takes the coordinates as they stand; otherwise each letter is fitted to the box around its
    // model.
    bool IsFittedToFrame = false;
    bool IsExplained = false;
    // Adds the shapes to the report, but only when the letter is judged as written: --figures and
    // --alter return earlier.
    bool IsMeasured = false;
    bool HasFigures = false;
    // Set by --alter, which `main` does not accept together with --figures.
    std::optional<StrokeAlteration> Alteration;
};

/// How often something held.
struct Share {
    void Count(bool holds)
    {
        ++Tried;
        Held += holds ? 1 : 0;
    }
    // Three held of four tried gives "3 of 4 (75.0%)". With none tried there is no share to give,
    // and the test also keeps the division from a zero divisor.
    QString Text() const
    {
        return Tried == 0 ? u"none tried"_s
                          : u"%1 of %2 (%3%)"_s.arg(Held).arg(Tried).arg(100.0 * Held / Tried, 0, 'f', 1);
    }

    int Tried = 0;
    int Held = 0;
};

/// Letters taken without a miss, and strokes refused when altered: in one way by class of length, or in every way of
/// the standard trials.
struct Summary {
    // Filled by --figures alone, as are the trials below.
    Share Letters;
    // The four shares for --alter overlap: each wrong stroke counts here and again in every class
    // whose bound its kaku meets.
    Share All;
    Share FromShort;
    Share Long;
    Share JudgedLong;
    // One for each entry of REFUSAL_TRIALS, at the same index, from which the final report takes
    // the name.
    std::array<Share, REFUSAL_TRIALS.size()> Trials;
};

/// To a thousandth, as the reports give lengths, shares and offsets.
double thousandths(float value)
{
    // Widened to double before the rounding, so that the JSON shows 0.123 for 0.12345 and not the
    // long tail of digits that a float would bring along.
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

// Used both for strokes as written and for altered ones, so that a refusal has the same keys in
// either report.
QJsonObject explain(const StrokeRefusal& refusal)
{
    return {{u"kaku"_s, refusal.KakuNo},
            {u"test"_s, TestName(refusal.Failed)},
            {u"segment"_s, refusal.Segment},
            {u"segments"_s, refusal.NumSegments},
            {u"gate"_s, refusal.Gate},
            {u"gates"_s, refusal.NumGates},
            {u"goal gate"_s, refusal.GoalGate},
            {u"covered"_s, thousandths(refusal.Covered)},
            {u"needed"_s, thousandths(refusal.Needed)}};
}

/// How each written kaku differs from the model's, and whether it was refused.
QJsonArray measure(std::span<const PenStroke> strokes, const LetterModel& model, const std::vector<int>& missed)
{
    // The model's strokes and shapes are looked up by the index of the written stroke, so there
    // must not be more strokes than the model has. `trace` turns away letters whose counts differ
    // before it comes here.
    const std::vector<PenStroke> modelStrokes = ModelStrokes(model);
    const std::vector<KakuShape> shapes = KakuShapes(model);
    QJsonArray kakus;
    // `kaku` counts from 0, while the report and `missed` count from 1, hence the + 1 in the
    // number and in the search.
    for (size_t kaku = 0; kaku < strokes.size(); ++kaku) {
        const StrokeDeviation deviation = MeasureDeviation(strokes[kaku], modelStrokes[kaku]);
        QJsonObject entry{
            {u"kaku"_s, static_cast<int>(kaku) + 1},
            {u"kind"_s, KindName(shapes[kaku].Kind)},
            {u"hook"_s, shapes[kaku].HasHook},
            {u"tail"_s, shapes[kaku].IsTailFree ? u"free"_s : u"touching"_s},
            {u"length"_s, thousandths(ChordLength(modelStrokes[kaku]))},
            {u"chord"_s, thousandths(deviation.ChordRatio)},
            {u"angle"_s, thousandths(deviation.Angle)},
            {u"head"_s, QJsonArray{thousandths(deviation.HeadOffset.x), thousandths(deviation.HeadOffset.y)}},
            {u"bow"_s, thousandths(deviation.Bow)},
            {u"refused"_s, std::ranges::count(missed, kaku + 1) > 0}};
        // The twin is an index from 0 as well, and is reported as a number from 1. A kaku without
        // one has no such key.
        if (shapes[kaku].Twin)
            entry[u"twin"_s] = static_cast<int>(*shapes[kaku].Twin) + 1;
        // The bend and corner fields appear only when there is something to measure. A missing key
        // thus means that the measure does not apply, not that the deviation is zero.
        if (const std::optional<BendDeviation> bend = MeasureBend(strokes[kaku], modelStrokes[kaku], shapes[kaku])) {
            entry[u"first part"_s] = QJsonArray{thousandths(bend->FirstChord), thousandths(bend->FirstAngle)};
            entry[u"last segment"_s] = QJsonArray{thousandths(bend->LastChord), thousandths(bend->LastAngle)};
        }
        if (const std::optional<CornerDeviation> corner =
                MeasureCorner(strokes[kaku], modelStrokes[kaku], shapes[kaku])) {
            entry[u"corner"_s] =
                QJsonObject{{u"first"_s, QJsonArray{thousandths(corner->FirstChord), thousandths(corner->FirstAngle)}},
                            {u"last"_s, QJsonArray{thousandths(corner->LastChord), thousandths(corner->LastAngle)}},
                            {u"first bow"_s, thousandths(corner->FirstBow)},
                            {u"last bow"_s, thousandths(corner->LastBow)},
                            {u"cut"_s, thousandths(corner->Cut)},
                            {u"turn"_s, thousandths(corner->Turn)}};
        }
        kakus.append(entry);
    }
    return kakus;
}

/// For each wrong form of the kaku, where the judge stopped it, or how far it came and how far its length reference
/// stretched the segment.
QJsonArray explainAltered(LetterTracer& tracer, std::span<const PenStroke> strokes, size_t kaku,
                          const StrokeAlteration& alteration)
{
    QJsonArray explained;
    // One alteration can give several wrong forms, as a turn goes both ways, so the result is a
    // list even for a single kaku.
    for (const AlteredVerdict& verdict : tracer.ExplainAltered(strokes, kaku, alteration)) {
        if (verdict.IsRefused) {
            QJsonObject refusal = explain(verdict.Refusal);
            // The entry that holds this list already names the kaku.
            refusal.remove(u"kaku"_s);
            explained.append(refusal);
            continue;
        }
        const StrokeReach& reach = verdict.Reach;
        // An accepted form has no gate to report. It gives "accepted" in place of a test's name,
        // so a reader can tell the two kinds of entry apart by that one key.
        explained.append(QJsonObject{{u"test"_s, u"accepted"_s},
                                     {u"segment"_s, reach.Segment},
                                     {u"segments"_s, reach.NumSegments},
                                     {u"stretch"_s, thousandths(reach.Stretch)},
                                     {u"covered"_s, thousandths(reach.Covered)},
                                     {u"needed"_s, thousandths(reach.Needed)}});
    }
    return explained;
}

/// Writes every stroke of the letter wrongly in turn, after the ones before it as written.
QJsonArray alter(LetterTracer& tracer, std::span<const PenStroke> strokes, const StrokeAlteration& alteration,
                 bool isExplained, Summary& summary)
{
    // A list of one trial, so that --alter runs through the same function as the standard trials
    // of --figures. Its name is left empty, as the report quotes the option's own text instead.
    const std::array trials{RefusalTrial{"", alteration}};
    const std::span<const KakuLength> lengths = tracer.GetKakuLengths();
    std::vector<QJsonArray> refused(strokes.size());
    // The callback receives the verdict on each wrong stroke, while the returned list numbers the
    // kakus that were refused even as written.
    const std::vector<int> missed =
        TryWrongStrokes(tracer, strokes, trials, [&](size_t /*trial*/, size_t kaku, bool isRefused) {
            // Verdicts are gathered by kaku, as a kaku can have more than one.
            refused[kaku].append(isRefused);
            summary.All.Count(isRefused);
            // The classes nest and do not exclude each other: a kaku that reaches both bounds
            // counts in both. These two bounds are in frame widths and include the bound itself.
            if (lengths[kaku].FrameWidths >= SHORT_KAKU)
                summary.FromShort.Count(isRefused);
            if (lengths[kaku].FrameWidths >= LONG_KAKU)
                summary.Long.Count(isRefused);
            // This bound is in the model's own units and leaves out a kaku of exactly that length.
            if (lengths[kaku].ModelUnits > LONG_STROKE_LENGTH)
                summary.JudgedLong.Count(isRefused);
        });
    QJsonArray kakus;
    for (size_t kaku = 0; kaku < strokes.size(); ++kaku) {
        QJsonObject entry{{u"kaku"_s, static_cast<int>(kaku) + 1},
                          {u"length"_s, thousandths(lengths[kaku].FrameWidths)},
                          {u"model length"_s, std::round(lengths[kaku].ModelUnits)}};
        // Where the stroke fails as written, refusing its wrong form would say nothing about the
        // alteration, so the entry gives the reason in place of verdicts.
        if (std::ranges::count(missed, kaku + 1) > 0) {
            entry[u"skipped"_s] = u"refused as written"_s;
        } else {
            entry[u"refused"_s] = refused[kaku];
            if (isExplained)
                entry[u"explained"_s] = explainAltered(tracer, strokes, kaku, alteration);
        }
        kakus.append(entry);
    }
    return kakus;
}

/// The fields that follow "letter" in the report, and the letter as fitted when it could be judged.
std::pair<QJsonObject, std::optional<std::vector<PenStroke>>> trace(const QJsonDocument& record,
                                                                    const Settings& settings, Summary& summary)
{
    // Without fitted strokes, `main` prints the message as the letter's report and adds nothing to
    // the files for fitted letters and models.
    const auto error = [](const QString& message) {
        return std::pair(QJsonObject{{u"error"_s, message}}, std::nullopt);
    };
    const QString letter = record[u"letter"].toString();
    const std::optional<std::vector<PenStroke>> strokes = ReadStrokes(record[u"strokes"]);
    // Text that is not JSON parses to a null document, which is no object, so a broken line ends
    // here too and the run goes on with the next.
    if (!record.isObject() || !strokes)
        return error(u"not a letter with strokes of [x, y] points"_s);
    // A model that does not exist and one that does not load give the same message.
    const std::optional<LetterModel> model = LetterModel::Exists(letter) ? LetterModel::Load(letter) : std::nullopt;
    if (!model)
        return error(u"no model"_s);
    const std::vector<PenStroke> modelStrokes = ModelStrokes(*model);
    // From here on, written and model strokes are paired by index, which has a meaning only when
    // the counts agree.
    if (strokes->size() != modelStrokes.size())
        return error(u"%1 strokes, but the model has %2"_s.arg(strokes->size()).arg(modelStrokes.size()));

    // The judge sees these strokes, and they are also what --write-fitted stores, so a replay with
    // --fit frame starts from the same positions.
    const std::vector<PenStroke> fitted = settings.IsFittedToFrame ? *strokes : FitToBox(*strokes, modelStrokes);
    LetterTracer tracer(*model, settings.Trace);
    if (settings.HasFigures) {
        // The callback fills the tallies trial by trial. The returned list holds the kakus refused
        // as written, and the letter counts as free of misses when that list is empty.
        const std::vector<int> refused =
            TryWrongStrokes(tracer, fitted, REFUSAL_TRIALS, [&](size_t trial, size_t /*kaku*/, bool isRefused) {
                summary.Trials[trial].Count(isRefused);
            });
        summary.Letters.Count(refused.empty());
        QJsonArray missed;
        for (const int kakuNo : refused)
            missed.append(kakuNo);
        // Returns before the other reports, so --explain and --shapes add nothing to --figures.
        return {{{u"missed"_s, missed}}, fitted};
    }
    // Here --explain still has an effect, as it is passed on, but --shapes has none.
    if (settings.Alteration)
        return {{{u"altered"_s, alter(tracer, fitted, *settings.Alteration, settings.IsExplained, summary)}}, fitted};
    QJsonArray missed;
    QJsonArray explained;
    // Only refused strokes come back, so a letter without a miss reports an empty "missed" list.
    for (const StrokeRefusal& refusal : tracer.ExplainLetter(fitted)) {
        missed.append(refusal.KakuNo);
        explained.append(explain(refusal));
    }
    QJsonObject fields{{u"missed"_s, missed}};
    if (settings.IsExplained)
        fields[u"refused"_s] = explained;
    if (settings.IsMeasured) {
        // Takes the numbers back out of the JSON list, as `measure` looks them up as plain
        // integers.
        std::vector<int> numbers;
        for (const QJsonValue number : missed)
            numbers.push_back(number.toInt());
        fields[u"shapes"_s] = measure(fitted, *model, numbers);
    }
    return {fields, fitted};
}

// A JSON document can hold only an array or an object at its top, so the value is wrapped in an
// array and the brackets are cut off again: ["missed"] becomes "missed" with its quotes and
// escapes in place.
QByteArray compact(const QJsonValue& value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

// Returns the exit status, so that `main` can report and leave in one statement.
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
    const QCommandLineOption fit(u"fit"_s,
                                 u"box (the default) fits each letter to the box around its model; frame takes the "
                                 "coordinates as the writing frame's own, as a player writes."_s,
                                 u"box|frame"_s, u"box"_s);
    const QCommandLineOption explainOption(
        u"explain"_s, u"For each refused stroke, the test that stopped it, its segment, the furthest gate crossed "
                      "and the goal gate, and the shares of the segment covered and needed. With --alter, also for "
                      "each wrong stroke that was taken: its last segment, the shares covered and needed, and how far "
                      "its length reference stretched it."_s);
    const QCommandLineOption shapesOption(
        u"shapes"_s, u"For each kaku, its kind, whether its tail is free, and how the written stroke differs from the "
                     "model's: its length from head to tail over the model's, its turn in degrees, the offset of its "
                     "head in frame widths (y up), and how much more it bows to the left, as a share of its length."_s);
    const QCommandLineOption alterOption(
        u"alter"_s,
        u"Writes each letter once for every stroke, that stroke wrongly: reverse, stop:F (at the share F of its "
        "length), turn:DEG (about its head, both ways) or swap (the next stroke in its place). Reports whether each "
        "was refused, and the rates on standard error."_s,
        u"how"_s);
    const QCommandLineOption figuresOption(
        u"figures"_s, u"Writes every stroke wrongly in each of the ways that the judge is measured by, and gives on "
                      "standard error the share of letters without a miss and of each kind of wrong stroke refused."_s);
    const QCommandLineOption writeFitted(
        u"write-fitted"_s, u"Also writes the letters as fitted to FILE, to replay later with --fit frame."_s,
        u"FILE"_s);
    const QCommandLineOption writeModels(
        u"write-models"_s,
        u"Also writes each letter's model, its own centre lines, to FILE, to replay with --fit frame."_s, u"FILE"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Judges recorded handwriting and lists the refused strokes of each letter."_s);
    parser.addHelpOption();
    parser.addOptions(
        {difficulty, speed, fit, explainOption, shapesOption, alterOption, figuresOption, writeFitted, writeModels});
    parser.addPositionalArgument(u"FILE"_s, uR"(One {"letter": …, "strokes": [[[x, y], …], …]} a line.)"_s);
    // Prints the help or an error and ends the program by itself for --help and for unknown
    // options, so the code below sees only options that were parsed.
    parser.process(application);

    const QHash<QString, Difficulty> levels{
        {u"easy"_s, DIFFICULTY_EASY}, {u"medium"_s, DIFFICULTY_MEDIUM}, {u"hard"_s, DIFFICULTY_HARD}};
    // Filled before the values are checked: an unknown level reads as a default value here, and
    // any fit but "frame" reads as box. The checks below turn both away before the settings are
    // used.
    Settings settings{{levels.value(parser.value(difficulty)), parser.value(speed).toFloat()},
                      parser.value(fit) == u"frame",
                      parser.isSet(explainOption),
                      parser.isSet(shapesOption),
                      parser.isSet(figuresOption)};
    if (!levels.contains(parser.value(difficulty)))
        return fail(u"the difficulty must be easy, medium or hard"_s);
    // Text that is no number converts to 0 and fails the lower bound. The words "nan" and "inf" do
    // convert, and are caught by the test for a finite value.
    if (!std::isfinite(settings.Trace.Speed) || settings.Trace.Speed < MIN_SPEED)
        return fail(u"the speed must be a number, at least %1"_s.arg(MIN_SPEED));
    if (parser.value(fit) != u"box" && parser.value(fit) != u"frame")
        return fail(u"the fit must be box or frame"_s);
    if (parser.isSet(alterOption) && settings.HasFigures)
        return fail(u"give --alter or --figures, not both"_s);
    if (parser.isSet(alterOption)) {
        settings.Alteration = StrokeAlteration::Parse(parser.value(alterOption));
        if (!settings.Alteration)
            return fail(u"alter with reverse, stop:F (F from 0 to 1), turn:DEG or swap"_s);
    }
    if (parser.positionalArguments().size() != 1)
        return fail(u"give one file; see --help"_s);
    // The input is opened before the output files are truncated, so a mistyped option or input
    // path leaves earlier results as they were.
    QFile file(parser.positionalArguments().front());
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.fileName() + u": "_s + file.errorString());
    // Without the option the name is empty and the file stays closed. The loop below then uses
    // isOpen() to tell whether the output was asked for; the file for models works the same way.
    QFile fittedFile(parser.value(writeFitted));
    if (parser.isSet(writeFitted) && !fittedFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(fittedFile.fileName() + u": "_s + fittedFile.errorString());
    QFile modelsFile(parser.value(writeModels));
    if (parser.isSet(writeModels) && !modelsFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(modelsFile.fileName() + u": "_s + modelsFile.errorString());
    // Comes before the managers are built and the first model is loaded.
    if (!Resources::Mount())
        return fail(u"the game's data was not found"_s);

    const KanjiKakuManager kakus;
    const BushuManager radicals;
    Summary summary;
    // The whole file is read at once. A newline at its end leaves an empty last piece, which the
    // test for blank lines skips.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonDocument record = QJsonDocument::fromJson(line);
        // Empty when the line has no such text; the report then still names an empty letter beside
        // its error, so each line that is not blank gets one line of output.
        const QString letter = record[u"letter"].toString();
        const auto [fields, fitted] = trace(record, settings, summary);
        // Joined by hand, as a JSON object would sort "error" before "letter".
        QByteArray report = "{\"letter\":" + compact(letter);
        // The object hands out its fields sorted by key, so "missed" comes before "refused" and
        // "shapes".
        for (auto field = fields.begin(); field != fields.end(); ++field)
            report += ',' + compact(field.key()) + ':' + compact(field.value());
        // Standard output carries nothing but one JSON object a line, and the rates below go to
        // standard error, so the reports can be piped on as they are.
        std::printf("%s}\n", report.constData());
        if (fittedFile.isOpen() && fitted) {
            fittedFile.write(LetterRecord(letter, *fitted) + '\n');
        }
        // Only letters that could be judged have fitted strokes, so both files hold the same
        // letters in the same order as long as the models load.
        if (modelsFile.isOpen() && fitted) {
            // Loaded again, as `trace` keeps its own model to itself.
            if (const std::optional<LetterModel> model = LetterModel::Load(letter))
                modelsFile.write(LetterRecord(letter, ModelStrokes(*model)) + '\n');
        }
    }
    if (settings.HasFigures) {
        std::fprintf(stderr, "Letters without a miss: %s\n", qUtf8Printable(summary.Letters.Text()));
        for (size_t trial = 0; trial < REFUSAL_TRIALS.size(); ++trial) {
            std::fprintf(stderr, "Refused, %s: %s\n", REFUSAL_TRIALS[trial].Name,
                         qUtf8Printable(summary.Trials[trial].Text()));
        }
    }
    // The rates cover all letters of the file together. Letters that ended in an error add nothing
    // to them and do not change the exit status, which is 0 once the end is reached.
    if (settings.Alteration) {
        std::fprintf(stderr,
                     "Refused when altered (%s): %s; kakus of %.2f frame widths or more, %s; of %.2f or more, %s; "
                     "long by the judge (over %.0f model units), %s\n",
                     qUtf8Printable(parser.value(alterOption)), qUtf8Printable(summary.All.Text()), SHORT_KAKU,
                     qUtf8Printable(summary.FromShort.Text()), LONG_KAKU, qUtf8Printable(summary.Long.Text()),
                     LONG_STROKE_LENGTH, qUtf8Printable(summary.JudgedLong.Text()));
    }
}
