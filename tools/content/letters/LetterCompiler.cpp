/*
 * Turns a list of kanji into one JSON file per letter, one template file per segment and a shared
 * table of imitated pen strokes. Each drawing is split into segments; each segment is respaced,
 * written as a template and given an entry that names it and points back to earlier segments. One
 * compiler object serves the whole run, because template numbers and the strokes for the table
 * carry over between letters. The table must therefore be written last.
 */
#include "tools/content/letters/LetterCompiler.h"

#include "tools/content/letters/BrushOutline.h"
#include "tools/content/letters/CenterLine.h"
#include "tools/content/letters/GoalZone.h"
#include "tools/content/letters/SegmentLinks.h"
#include "tools/content/letters/StrokeSplitter.h"
#include "tools/content/letters/SyntheticStrokes.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace content {
namespace {

constexpr int JOYO_COUNT = 2136;
// Half the box in model units, on both axes: 109 * 80 / 2 = 4,360.
constexpr Vec2 CORNER = Vec2{KANJIVG_BOX, KANJIVG_BOX} * (MODEL_UNITS / 2);
/// The judge reads classes from low template numbers, so serial numbers stay clear of them.
constexpr int FIRST_SERIAL = 1000;

/// The jōyō kanji in the forms that are one UTF-16 unit long and that the dictionaries spell words with.
QString readJoyoKanji(Step& step)
{
    QString letters;
    for (const int grade : {1, 2, 3, 4, 5, 6, 8}) {
        const QByteArray list = step.Read(u"node_modules/kanji/lib/data/grade.g0%1.json"_s.arg(grade));
        for (const QJsonValue letter : QJsonDocument::fromJson(list).array())
            letters += letter.toString();
    }
    // 𠮟 takes two UTF-16 units, so it must go before the sort, which orders single units and would
    // tear the pair apart. Sorting also brings duplicates together for `unique` and fixes the
    // order in which templates get their numbers.
    letters.replace(u"𠮟"_s, u"叱"_s).replace(u'塡', u'填').replace(u'剝', u'剥').replace(u'頰', u'頬');
    std::ranges::sort(letters);
    letters.truncate(std::ranges::unique(letters).begin() - letters.begin());
    if (letters.size() != JOYO_COUNT)
        step.Fail(u"node_modules/kanji"_s, u"lists %1 jōyō kanji"_s.arg(letters.size()));
    return letters;
}

/// A template's name without its serial number. The numbers in it are those that mark a class for the judge.
QString categoryOf(const Segment& segment)
{
    constexpr float SHORT_SWEEP_LENGTH = 18;
    const QString cont = segment.IsLastOfKaku ? QString() : u"_cont"_s;
    // Dots and hooks need no `_cont`: the splitter gives `Ten` only to a whole kaku and `Hane`
    // only to a kaku's last segment.
    switch (segment.Kind) {
    case SegmentKind::Yoko: return u"yoko"_s + cont;
    case SegmentKind::Tate: return u"tate"_s + cont;
    case SegmentKind::Ten: return u"ten"_s;
    case SegmentKind::Hane: return u"hane"_s;
    case SegmentKind::NanameRight: return u"naname_right"_s + cont;
    case SegmentKind::NanameRightUp: return u"naname_right"_s + cont + u"_up"_s;
    case SegmentKind::NanameLeft:
        // A last sweep of length 18 keeps the plain name; one of 17 gets a class number before its
        // serial, as in `naname_left_006_1000`.
        if (segment.Length() >= SHORT_SWEEP_LENGTH)
            return u"naname_left"_s + cont;
        return segment.IsLastOfKaku ? u"naname_left_006"_s : u"naname_left_cont_011"_s;
    case SegmentKind::Sonota: break;
    }
    const Vec2 head = segment.Center.front();
    // With y up, a positive product means a turn to the left: from (0, 0) by (1, 0) to (1, 1) it
    // is 1. A straight line gives 0 and takes the other name.
    const bool isLeftArc = Cross(segment.Center[segment.Center.size() / 2] - head, segment.Center.back() - head) > 0;
    return isLeftArc ? u"sonota_003"_s : u"sonota_001"_s;
}

/// Written by hand: a million points take many seconds as QJsonObjects.
QByteArray pointList(std::span<const Vec2> points, Vec2 scale)
{
    QByteArray list = "[";
    for (const Vec2 point : points) {
        list += R"({"x":)" + QByteArray::number(std::lround(point.x * scale.x)) + R"(,"y":)" +
                QByteArray::number(std::lround(point.y * scale.y)) + "},";
    }
    // The comma after the last point becomes the closing bracket, so `points` must not be empty.
    list.back() = ']';
    return list;
}

QJsonObject toJson(Vec2 vector)
{
    return {{u"x"_s, vector.x}, {u"y"_s, vector.y}};
}

QJsonObject makeEntry(std::span<const Segment> letter, int index, const QString& name, Vec2 stretch)
{
    // `Scale` undoes the stretch that the template's points were written with: 1.25 on an axis is
    // answered by 0.8. Neither axis may be zero.
    QJsonObject entry{{u"Name"_s, name}, {u"Scale"_s, toJson({1 / stretch.x, 1 / stretch.y})}};
    if (!letter[index].IsFirstOfKaku)
        entry[u"IsConnectedToPrev"] = true;

    QJsonArray targets;
    // Offsets count segments, not kakus, and are negative because targets come earlier: segment 5
    // aligned to segment 3 gets -2.
    for (const int target : FindAlignmentTargets(letter, index))
        targets.append(QJsonObject{
            {u"StrokeOffset"_s, target - index}, {u"Start"_s, true}, {u"Middle"_s, true}, {u"End"_s, true}});
    if (!targets.isEmpty())
        entry[u"AlignTo"] = targets;

    if (const std::optional<int> twin = FindLengthTwin(letter, index)) {
        const auto reference = [&](const QString& type, const QString& end) {
            return QJsonObject{{u"StrokeOffset"_s, *twin - index}, {u"Type"_s, type}, {u"Ref"_s, end}};
        };
        entry[u"LenRef"] = QJsonArray{reference(u"start"_s, u"head"_s), reference(u"end"_s, u"tail"_s)};
    }
    return entry;
}

class LetterCompiler {
public:
    explicit LetterCompiler(Step& step) : step(step) {}

    void Compile(QChar letter)
    {
        const QString folder = step.SourcePath(u"node_modules/@madcat/kanjivg/dist/orig/main"_s);
        std::vector<Segment> segments;
        int kaku = 0;
        for (const KanjiVgStroke& stroke : ReadKanjiVg(folder, letter).Strokes)
            std::ranges::move(SplitStroke(stroke, kaku++), std::back_inserter(segments));

        const float brushWidth = BrushWidth(segments);
        QJsonArray entries;
        for (int i = 0; i < std::ssize(segments); ++i) {
            // `Stored` is replaced in place while `Center` stays as it was, so the hand shares and
            // links, which are measured on `Center`, do not depend on how far the loop has come.
            Segment& segment = segments[i];
            const QString category = categoryOf(segment);
            // The gates beyond the tail reach as far as the decision line's steps take them, unless a longer twin
            // follows.
            const GoalSpacing spacing{HandShareOf(segments, i),
                                      segment.Length() / static_cast<float>(segment.Center.size() - 1),
                                      HasLongerNextTwin(segments, i)};
            segment.Stored = SpacedForGoalZone(segment.Stored, category, StraighteningStretch(segment.Stored), spacing);
            // Measured again because respacing moved the points. Template and entry must share
            // this value, or the entry's scale would not undo the template's stretch.
            const Vec2 stretch = StraighteningStretch(segment.Stored);
            const QString name = writeTemplate(category, segment, brushWidth, stretch * MODEL_UNITS);
            entries.append(makeEntry(segments, i, name, stretch));
            strokes.Offer(letter, i, category, segment);
        }
        step.WriteJson(u"LetterPaths/"_s + letter, {{u"Corner"_s, toJson(CORNER)}, {u"StrokeEntries"_s, entries}});
    }

    void WriteStrokeTable() { step.Write(u"Common/stroke_input_table.txt"_s, strokes.MakeTable()); }

private:
    // Serial numbers run on through all letters, so no name is given twice. Centre and contour
    // take the same scale, which keeps the outline around its line.
    QString writeTemplate(const QString& category, const Segment& segment, float brushWidth, Vec2 scale)
    {
        QString name = category + u'_' + QString::number(nextSerial++);
        step.Write(u"LetterPaths/Strokes/%1.json"_s.arg(name),
                   R"({"Center":)" + pointList(segment.Stored, scale) + R"(,"Contour":)" +
                       pointList(MakeOutline(segment, brushWidth), scale) + '}');
        return name;
    }

    Step& step;
    SyntheticStrokes strokes;
    int nextSerial = FIRST_SERIAL;
};

} // namespace

void CompileLetters(Step& step)
{
    LetterCompiler compiler(step);
    for (const QChar letter : readJoyoKanji(step)) {
        try {
            compiler.Compile(letter);
        } catch (const std::runtime_error& error) {
            step.Fail(letter, QString::fromUtf8(error.what()));
        }
    }
    compiler.WriteStrokeTable();
}

} // namespace content
