/// The judge against the real letter models: right strokes must pass and wrong ones must not.

#include "core/kanji/KanjiServices.h"
#include "handwriting/pen/StrokeLogManager.h"
#include "tests/handwriting/JoyoModels.h"
#include "tests/support/EngineTest.h"
#include "tools/trace/tracing/KakuShape.h"
#include "tools/trace/tracing/LetterTracer.h"
#include "tools/trace/tracing/RefusalTrials.h"
#include "tools/trace/tracing/StrokeCurve.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// How often something held, with the first few cases in which it did not.
struct Tally {
    // Pass the outcome and a name for the case. The counter goes up for each exception, but a name
    // is added just while the counter is at most 20, so the message stays readable when a whole
    // run goes wrong and Share still sees each exception.
    void Count(bool holds, const QString& name)
    {
        ++Total;
        if (!holds && ++Exceptions <= 20)
            Examples += name + u' ';
    }
    // The share of counted cases that held: 1 exception in 200 gives 0.995. With nothing counted
    // this is 0.0 / 0, a NaN, and a check such as EXPECT_GE against it fails, so a tally that was
    // never fed can't pass a test.
    double Share() const { return 1 - static_cast<double>(Exceptions) / Total; }

    int Total = 0;
    int Exceptions = 0;
    QString Examples;
};

class Tracing : public EngineTest {
protected:
    std::vector<LetterModel> models(int stride = 1) const { return LoadJoyoModels(kanji, stride); }

    // Gives the tests both the models and the kaku counts that the models are compared with.
    KanjiServices kanji;
};

// Checks the models themselves before the other tests trace them: the number of kakus, the ink at
// the gates and the strokes that each stroke is aligned to. The exceptions share one tally, and
// the suffix of the name (count, gap or alignment) tells which rule broke.
TEST_F(Tracing, EveryModelIsSoundInFramesOfAllSizes)
{
    constexpr float WIDEST_FRAME = 23.9f;
    Tally sound;
    for (const LetterModel& model : models()) {
        for (const float frameWidth : {12.0f, WIDEST_FRAME}) {
            // The frame width is fixed at construction, so each width needs its own checker.
            LetterPathChecker letter({}, frameWidth);
            letter.SetLetter(model);
            sound.Count(letter.GetNumTotalKakus() == kanji.Kakus.GetKakuCount(model.Letter),
                        model.Letter + u":count"_s);
            for (const StrokePathChecker& stroke : letter.GetStrokes()) {
                const QString name = model.Letter + u':' + stroke.StrokePathName;
                // An extended gate is let off the width rule; at any other gate the pen must be at
                // least 0.01 wide, or the stroke would have a gap there.
                const auto hasInk = [](const PathGate& gate) { return gate.IsExtended || gate.PenWidth >= 0.01f; };
                sound.Count(std::ranges::all_of(stroke.GetGates(), hasInk), name + u":gap"_s);
                // Targets are offsets from the stroke's own index and must point back without
                // leaving the letter. For stroke 3, offsets -1 to -3 are fine; 0 would be the
                // stroke itself and -4 would fall before the first stroke.
                const auto isEarlier = [&](const AlignmentTarget& target) {
                    return target.StrokeOffset < 0 && stroke.GetStrokeIndex() + target.StrokeOffset >= 0;
                };
                // A stroke must have alignment targets just when it begins a kaku after the first.
                // The comparison below uses != because one side says "has none": a stroke of the
                // first kaku, or one that carries on from the stroke before it, must have an empty
                // list, for which all_of is true.
                const bool startsLaterKaku = stroke.KakuIndex > 0 && !stroke.IsConnectedToPrevStroke();
                sound.Count(stroke.AlignTo.empty() != startsLaterKaku && std::ranges::all_of(stroke.AlignTo, isEarlier),
                            name + u":alignment"_s);
            }
        }
    }
    EXPECT_EQ(sound.Exceptions, 0) << sound.Examples.toStdString();
}

// Finds, for each stroke, the first gate that on its own puts the pen in the goal zone, turns it
// into a share of the stroke's length and compares the median of each group with its bounds.
// Medians are used so that a few odd strokes don't decide the result.
TEST_F(Tracing, TheGoalZoneAsksForTheShareOfAStrokeThatItsClassMeans)
{
    // The goal zone is a share of the centre points, rounded down, so it asks for a little more of a stroke than the
    // class's share: the fewer the points, the more. The last leg of a bent kaku asks for its class's share of the
    // 0.81 of it that hands reach before a hook, as the judge counts it, and the 0.96 that they draw to a free tail,
    // but no less of one whose tail touches another kaku than of a whole stroke; a dot for three tenths of the 1.25 of
    // it that they draw.
    struct Group {
        const char* Name;
        float Least;
        float Most;
        std::vector<float> Found;
    };
    // The order matters: the code below picks a group by its index, 0 to 3 for strokes that begin
    // a kaku and 4 to 6 for last legs. A new group belongs at the end, or those indices must
    // change too.
    std::array groups{Group{"short stroke", 0.2f, 0.22f},
                      Group{"middling stroke", 0.5f, 0.52f},
                      Group{"long stroke", 0.6f, 0.62f},
                      Group{"dot", 0.37f, 0.38f},
                      Group{"middling last leg before a hook", 0.4f, 0.41f},
                      Group{"middling last leg to a free tail", 0.47f, 0.49f},
                      Group{"middling last leg to a touching tail", 0.5f, 0.52f}};
    for (const LetterModel& model : models(3)) {
        // The corner is taken as half the model's extent, so twice its size is stretched to the
        // frame's width. With a corner at -2 the model is 4 wide and the scale is a quarter of the
        // frame width. Each axis has its own scale.
        const Vec2 scale{TRAINING_FRAME_WIDTH / (2 * std::abs(model.Corner.x)),
                         TRAINING_FRAME_WIDTH / (2 * std::abs(model.Corner.y))};
        const std::vector<StrokePathEntry>& entries = model.StrokeEntries;
        const std::vector<KakuShape> shapes = KakuShapes(model);
        // Starts at -1 because the first entry begins a kaku and raises it to 0. The count has to
        // come before each continue in the loop, or skipped strokes would put it out of step with
        // the shapes.
        int kaku = -1;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].IsConnectedToPrev)
                ++kaku;
            StrokePathChecker stroke(entries[i], {}, scale);
            if (stroke.IsStrokeHane || stroke.IsRoundTurnSuppressed)
                continue;
            // An index past the end counts as the start of a kaku, so that the last entry of the
            // letter is seen to close its own.
            const auto startsKaku = [&](size_t j) { return j >= entries.size() || !entries[j].IsConnectedToPrev; };
            // The last leg is followed by a new kaku, or by a hook and then a new kaku. In a kaku
            // of three entries, the last of them a hook, the second is the last leg. Legs in the
            // middle of a longer kaku are neither a start nor a last leg, and are skipped.
            const bool isLastLeg =
                !startsKaku(i) && (startsKaku(i + 1) || (entries[i + 1].Name.startsWith(u"hane") && startsKaku(i + 2)));
            if (!startsKaku(i) && !isLastLeg)
                continue;
            // The first gate that is enough on its own. Gate k lies on centre point k + 1.
            const std::span<const PathGate> gates = stroke.GetGates();
            // If no gate is enough, this ends at the first extended gate or at the number of
            // gates.
            int first = 0;
            for (; first < std::ssize(gates) && !gates[first].IsExtended; ++first) {
                // A step 0.02 long, centred on the gate and running in its direction, so that it
                // crosses this gate without a pen path that leads up to it.
                const Vec2 along = RotateVector2({0.01f, 0}, gates[first].DirAngle);
                stroke.CheckGateIntersection({gates[first].Center - along, gates[first].Center + along});
                const bool isEnough = stroke.HasReachedGoalZone();
                // The gates must be cleared after each try. Otherwise the crossings would add up,
                // and the gate found would no longer be enough on its own.
                stroke.ResetGates();
                if (isEnough)
                    break;
            }
            const std::span<const Vec2> center = stroke.GetCenterLine();
            // Gate k lies on centre point k + 1, so the way to it takes k + 2 points. With ten
            // evenly spaced points and gate 4, that is six points or five of nine steps, a share
            // of 0.56. The minimum keeps the span within the line when no gate was enough.
            const float share =
                GetTotalLength(center.first(std::min<size_t>(first + 2, center.size()))) / GetTotalLength(center);
            const float length = stroke.GetHeadToTailDist();
            // Both bounds belong to the middling class, in step with the choice for whole strokes
            // below, where under 1600 is short and over 4000 is long.
            const bool isMiddling = length >= 1600 && length <= 4000;
            if (isLastLeg) {
                const KakuShape& shape = shapes[kaku];
                // The hook is asked about first, since a kaku can have a hook and a free tail at
                // once, as the first of 力 does. Last legs that are dots, short or long are left
                // out, as no group describes them.
                if (isMiddling && !stroke.IsStrokeTen)
                    groups[shape.HasHook ? 4 : shape.IsTailFree ? 5 : 6].Found.push_back(share);
                continue;
            }
            // A dot goes to its own group whatever its length. First legs of bent kakus are
            // counted here too, along with strokes that are a whole kaku.
            groups[stroke.IsStrokeTen ? 3 : length < 1600 ? 0 : length > 4000 ? 2 : 1].Found.push_back(share);
        }
    }
    for (Group& group : groups) {
        std::ranges::sort(group.Found);
        const float median = group.Found[group.Found.size() / 2];
        std::printf("The goal zone of a %s starts at %.1f%% of its length (median of %zu)\n", group.Name, 100 * median,
                    group.Found.size());
        EXPECT_GE(median, group.Least) << group.Name;
        EXPECT_LE(median, group.Most) << group.Name;
    }
}

// The parameter is the frame width.
class TracingInFrame : public Tracing, public testing::WithParamInterface<float> {};

TEST_P(TracingInFrame, EveryKanjiPassesAlongItsOwnModel)
{
    struct Run {
        Difficulty Level;
        float Speed;
        Tally WithHooks;
        Tally WithoutHooks;
    };
    // Nine runs, three levels by three speeds. They are kept outside the loop over the letters so
    // that each tally gathers all the letters for its own level and speed.
    std::vector<Run> runs;
    for (const Difficulty level : {DIFFICULTY_EASY, DIFFICULTY_MEDIUM, DIFFICULTY_HARD}) {
        for (const float speed : {0.3f, 1.5f, 4.0f})
            runs.push_back({level, speed});
    }

    for (const LetterModel& model : models()) {
        LetterTracer tracer(model, {.FrameWidth = GetParam()});
        const std::vector<PenStroke> hooked = ModelStrokes(model, true);
        const std::vector<PenStroke> plain = ModelStrokes(model, false);
        for (Run& run : runs) {
            const auto passes = [&](const std::vector<PenStroke>& strokes) {
                // The tracer is shared by all runs of a letter, so each pass must start it afresh
                // with its own level and speed. A pass takes both an empty list of misses and a
                // drawer that regards the letter as finished.
                tracer.Restart(run.Level, run.Speed);
                return tracer.WriteLetter(strokes).empty() && tracer.GetDrawer().IsLetterDrawn();
            };
            const bool passesHooked = passes(hooked);
            run.WithHooks.Count(passesHooked, model.Letter);
            // Where leaving out the hooks changes nothing, the first result is counted again
            // instead of tracing the same strokes twice.
            run.WithoutHooks.Count(plain == hooked ? passesHooked : passes(plain), model.Letter);
        }
    }

    for (const Run& run : runs) {
        for (const Tally& tally : {run.WithHooks, run.WithoutHooks}) {
            // At a speed of 1.5 every letter must pass. At the slow and the fast one a share of
            // 0.999 is enough: of 2000 letters one may fail (0.9995), but not three (0.9985).
            EXPECT_GE(tally.Share(), run.Speed == 1.5f ? 1 : 0.999)
                << "pull " << run.Level.PosAdjustRatio << ", speed " << run.Speed << ": "
                << tally.Examples.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TrainingAndBattle, TracingInFrame, testing::Values(TRAINING_FRAME_WIDTH, BATTLE_FRAME_WIDTH));

TEST_F(Tracing, WrongStrokesAreRefused)
{
    // From head to tail. The judge lets a stroke shorter than the first stop a fifth of the way. Turned about its
    // head, one shorter than the second can stay within its gates, which are no narrower than a long stroke's.
    constexpr float SHORT_STROKE = 0.19f;
    constexpr float LONG_STROKE = 0.37f;
    Tally reversed;
    Tally stoppedEarly;
    Tally stoppedAtAThird;
    Tally askew;
    Tally outOfOrder;
    for (const LetterModel& model : models(4)) {
        const std::vector<PenStroke> strokes = ModelStrokes(model);
        LetterTracer tracer(model, {});
        for (size_t kaku = 0; kaku < strokes.size(); ++kaku) {
            // Writes the right strokes up to this kaku first, so that the judge is waiting for
            // this one when the wrong stroke comes. The restart keeps the outcome of one trial out
            // of the next.
            const auto expectRefused = [&](Tally& tally, const PenStroke& wrong) {
                tracer.Restart(DIFFICULTY_MEDIUM, TraceOptions().Speed);
                tracer.WriteLetter(std::span(strokes).first(kaku));
                tally.Count(!tracer.Write(wrong), model.Letter + QString::number(kaku + 1));
            };
            const PenStroke& right = strokes[kaku];
            expectRefused(reversed, {right.rbegin(), right.rend()});
            if (kaku + 1 < strokes.size())
                expectRefused(outOfOrder, strokes[kaku + 1]);
            // The straight distance between the ends, not the length drawn: a bent kaku that
            // returns towards its head counts as short.
            const float length = Distance(right.front(), right.back());
            // The cut is a share of the points, with one added: 30 points leave the first 11.
            if (length >= SHORT_STROKE)
                expectRefused(stoppedAtAThird, {right.begin(), right.begin() + std::ssize(right) / 3 + 1});
            if (length < LONG_STROKE)
                continue;
            // The product comes before the division because these are whole numbers: 100 points
            // give 1500 / 100 + 1 = 16, while 15 / 100 on its own would be 0.
            expectRefused(stoppedEarly, {right.begin(), right.begin() + std::ssize(right) * 15 / 100 + 1});
            // Each turn is counted for itself, so a kaku that is refused in one direction only is
            // one exception in two.
            expectRefused(askew, TurnedAboutHead(right, 45));
            expectRefused(askew, TurnedAboutHead(right, -45));
        }
    }
    EXPECT_GE(reversed.Share(), 0.99) << reversed.Examples.toStdString();
    EXPECT_GE(stoppedEarly.Share(), 0.99) << stoppedEarly.Examples.toStdString();
    EXPECT_GE(stoppedAtAThird.Share(), 0.99) << stoppedAtAThird.Examples.toStdString();
    EXPECT_GE(askew.Share(), 0.85) << askew.Examples.toStdString();
    // Strokes that run side by side can pass for each other, so this one is only reported.
    std::printf("Refused: reversed %.1f%%, stopped early %.1f%% and at a third %.1f%%, turned %.1f%%, the next stroke "
                "instead %.1f%%\n",
                100 * reversed.Share(), 100 * stoppedEarly.Share(), 100 * stoppedAtAThird.Share(), 100 * askew.Share(),
                100 * outOfOrder.Share());
}

TEST_F(Tracing, ALongerTwinWrittenInAKakusPlaceRunsTooLong)
{
    // Each kaku has a longer one of its kind after it, beside it and starting within reach of its head. The judge
    // moves the model to where the pen comes down, so that one written in its place is told by its length alone;
    // the kaku itself drawn a third longer than the font still passes.
    constexpr float LONGER = 1.33f;
    // The kaku numbers count from 1, so the code takes off 1 for an index. The swap puts the next
    // kaku in this one's place, so the longer twin has to come directly after it: in 旦 the fifth
    // is written for the fourth.
    const std::vector<std::pair<QString, int>> cases{
        {u"旦"_s, 4}, {u"再"_s, 5}, {u"且"_s, 4}, {u"具"_s, 5}, {u"青"_s, 3}};
    for (const auto& [letter, kakuNo] : cases) {
        const LetterModel model = LetterModel::Load(letter).value();
        const std::vector<PenStroke> strokes = ModelStrokes(model);
        const std::string name = letter.toStdString() + std::to_string(kakuNo);
        LetterTracer tracer(model, {});
        const std::vector<AlteredVerdict> swapped =
            tracer.ExplainAltered(strokes, kakuNo - 1, StrokeAlteration{StrokeAlteration::Kind::Swap});
        ASSERT_EQ(swapped.size(), 1u) << name;
        // Being refused is not enough here. Any other reason would mean that something besides the
        // length gave the twin away.
        EXPECT_EQ(swapped.front().Refusal.Failed, PenRefusal::Test::RanTooLong) << name;

        // Stretched about its head, so that it begins where the model does: a point 0.3 from the
        // head moves to 0.399.
        PenStroke drawnLong = strokes[kakuNo - 1];
        const Vec2 head = drawnLong.front();
        for (Vec2& point : drawnLong)
            point = head + (point - head) * LONGER;
        // The tracer was used for the swap, so it is restarted and led back to this kaku before
        // the long one is written.
        tracer.Restart(DIFFICULTY_MEDIUM, TraceOptions().Speed);
        tracer.WriteLetter(std::span(strokes).first(kakuNo - 1));
        EXPECT_TRUE(tracer.Write(drawnLong)) << name;
    }
}

TEST_F(Tracing, KakusAreToldByKindTailAndSegments)
{
    struct Case {
        QString Letter;
        size_t Kaku;
        KakuKind Kind;
        bool IsTailFree;
        bool HasHook;
        size_t NumJoints;
    };
    // Kakus are indexed from 0 here but named from 1 in messages. 十 and 口 give the same kind with
    // a free and a touching tail, and 力 shows that a hook doesn't count as a joint.
    const std::vector<Case> cases{
        {u"十"_s, 0, KakuKind::Horizontal, true, false, 0}, {u"口"_s, 2, KakuKind::Horizontal, false, false, 0},
        {u"口"_s, 1, KakuKind::Bent, false, false, 1},      {u"力"_s, 0, KakuKind::Bent, true, true, 1},
        {u"八"_s, 1, KakuKind::RightSweep, true, false, 0}, {u"心"_s, 0, KakuKind::Dot, true, false, 0},
    };
    for (const Case& test : cases) {
        const LetterModel model = LetterModel::Load(test.Letter).value();
        const KakuShape shape = KakuShapes(model).at(test.Kaku);
        const std::string name = test.Letter.toStdString() + std::to_string(test.Kaku + 1);
        EXPECT_EQ(shape.Kind, test.Kind) << name;
        EXPECT_EQ(shape.IsTailFree, test.IsTailFree) << name;
        EXPECT_EQ(shape.HasHook, test.HasHook) << name;
        EXPECT_EQ(shape.Joints.size(), test.NumJoints) << name;
    }

    // A ㇕ whose downstroke is drawn half as long, with and without a hook after it.
    const KakuShape bend{KakuKind::Bent, true, false, {2}, 4};
    // Points 0 to 2 are the first leg and 2 to 4 the last, both 0.4 long; point 5 is the tip of a
    // hook, which must not count towards the last leg.
    const PenStroke model{{0, 0}, {0.2f, 0}, {0.4f, 0}, {0.4f, -0.2f}, {0.4f, -0.4f}, {0.35f, -0.35f}};
    const PenStroke written{{0, 0}, {0.4f, 0.01f}, {0.41f, -0.1f}, {0.4f, -0.2f}, {0.36f, -0.16f}};
    const BendDeviation measured = MeasureBend(written, model, bend).value();
    EXPECT_NEAR(measured.FirstChord, 1, 0.03f);
    // The written first leg rises by 0.01 over 0.4, about 1.4 degrees, which is within the
    // tolerance.
    EXPECT_NEAR(measured.FirstAngle, 0, 2);
    // From the written corner at {0.4, 0.01} down to {0.4, -0.2} is 0.21, against 0.4 in the
    // model: 0.525, within 0.03 of a half.
    EXPECT_NEAR(measured.LastChord, 0.5f, 0.03f);
    EXPECT_NEAR(measured.LastAngle, 0, 2);
    // A shape that isn't bent has no legs to measure, so the result is empty.
    EXPECT_FALSE(MeasureBend(written, model, KakuShape{}));
}

TEST_F(Tracing, OtherAcceptedFormsOfAStrokePass)
{
    struct Form {
        QString Letter;
        int KakuNo;
        PenStroke Stroke; ///< From the model's head.
    };
    const std::vector<Form> forms{
        {u"近"_s, 6, {{0, 0}, {0.13f, 0}, {0.13f, -0.28f}}},                  // ⻌ with a straight back
        {u"初"_s, 6, {{0, 0}, {0.36f, 0}, {0.36f, -0.58f}, {0.28f, -0.55f}}}, // upright, with its hook
        {u"元"_s, 4, {{0, 0}, {0, -0.42f}, {0.3f, -0.42f}, {0.3f, -0.32f}}},  // square corners
    };
    for (const Form& form : forms) {
        const LetterModel model = LetterModel::Load(form.Letter).value();
        std::vector<PenStroke> strokes = ModelStrokes(model);
        // Copied before the stroke is replaced, since the assignment below overwrites the point it
        // comes from.
        const Vec2 head = strokes[form.KakuNo - 1].front();
        strokes[form.KakuNo - 1] = form.Stroke;
        for (Vec2& point : strokes[form.KakuNo - 1])
            point += head;
        // The whole letter is written, so the other form must pass itself and also leave the kakus
        // around it passing.
        EXPECT_THAT(LetterTracer(model, {}).WriteLetter(strokes), IsEmpty()) << form.Letter.toStdString();
    }
}

TEST_F(Tracing, OnlyASingleLetterWithAModelCanBeSet)
{
    const LogCatcher log;
    LetterPathChecker letter({}, TRAINING_FRAME_WIDTH);
    for (const QString& text : {u""_s, u"あ"_s, u"十十"_s, u"."_s, u"../Common/kanji_chunk"_s}) {
        // A good letter is set before each bad text, so that the last check shows a failed call to
        // drop the letter that was there, not keep it.
        ASSERT_TRUE(letter.SetLetter(u"十"_s));
        EXPECT_EQ(letter.GetNumTotalKakus(), 2);
        EXPECT_FALSE(letter.SetLetter(text)) << text.toStdString();
        EXPECT_FALSE(letter.HasLetter());
    }
}

TEST_F(Tracing, TheStrokeTableHasAHandForNearlyEveryStroke)
{
    StrokeLogManager logs;
    Tally found;
    for (const LetterModel& model : models(5)) {
        LetterPathChecker letter({}, TRAINING_FRAME_WIDTH);
        letter.SetLetter(model);
        // Counts strokes, not letters, so a letter of many strokes weighs more in the share.
        for (const StrokePathChecker& stroke : letter.GetStrokes())
            found.Count(logs.GetStrokeLog(stroke, 0.3f).has_value(), stroke.StrokePathName);
    }
    EXPECT_GE(found.Share(), 0.9) << found.Examples.toStdString();
}

// Runs the built command line tool as a process of its own and checks what it prints and the code
// it exits with.
class TracingTool : public Tracing {
protected:
    // Returns the path for use as an argument. The file is closed when the local object goes out
    // of scope, so its contents are written out before the tool is started. EXPECT is used because
    // ASSERT can't return from a function that has a value to give.
    QString write(const QString& name, const QByteArray& lines) const
    {
        QFile input(profileFolder.filePath(name));
        EXPECT_TRUE(input.open(QIODevice::WriteOnly));
        input.write(lines);
        return input.fileName();
    }

    /// The lines of its output, with its errors after them.
    QStringList run(const QStringList& arguments, int exitCode = 0) const
    {
        // The two channels are read apart and joined, so the errors come last whenever they were
        // printed. Empty lines are dropped, which matters to tests that pick lines by index.
        QProcess tool;
        tool.start(TestProcess::BuildPath(u"bin/tessaro-trace"_s), arguments);
        EXPECT_TRUE(tool.waitForFinished());
        EXPECT_EQ(tool.exitCode(), exitCode) << arguments.join(u' ').toStdString();
        return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError())
            .split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(TracingTool, ItReportsEveryLineInOrder)
{
    const QString input =
        write(u"traces.jsonl"_s, R"({"letter":"十","strokes":[[[0.1,0.5],[0.9,0.5]],[[0.5,0.1],[0.5,0.9]]]}
{"letter":"十","strokes":[[[0.9,0.5],[0.1,0.5]],[[0.5,0.1],[0.5,0.9]]]}
{"letter":"一","strokes":[[[0.3,0.5],[0.4,0.5]]]}
{"letter":"十","strokes":[[[0.1,0.5]]]}
{"letter":"あ","strokes":[]}
{"letter":"一","strokes":[[]]}
)");
    // A line that can't be judged gets an error in its own place and neither stops the run nor
    // changes the exit code, which run expects to be 0. Missed kakus count from 1, and the second
    // stroke is still judged after the first is refused.
    EXPECT_THAT(run({u"--difficulty"_s, u"hard"_s, input}),
                ElementsAre(uR"({"letter":"十","missed":[]})"_s, uR"({"letter":"十","missed":[1]})"_s,
                            uR"({"letter":"一","missed":[]})"_s,
                            uR"({"letter":"十","error":"1 strokes, but the model has 2"})"_s,
                            uR"({"letter":"あ","error":"no model"})"_s,
                            uR"({"letter":"一","error":"not a letter with strokes of [x, y] points"})"_s));
}

TEST_F(TracingTool, ItSaysWhereEachRefusedStrokeWasStopped)
{
    // Backwards, stopped early, off to the side, on past the end, and a hook that runs far on.
    const QString input =
        write(u"wrong.jsonl"_s, R"({"letter":"十","strokes":[[[0.9,0.5],[0.1,0.5]],[[0.5,0.1],[0.5,0.9]]]}
{"letter":"十","strokes":[[[0.1,0.5],[0.9,0.5]],[[0.5,0.1],[0.5,0.3]]]}
{"letter":"十","strokes":[[[0.1,0.5],[0.9,0.5]],[[0.5,0.1],[0.5,0.3],[1.2,0.3]]]}
{"letter":"十","strokes":[[[0.1,0.5],[0.9,0.5]],[[0.5,0.1],[0.5,2]]]}
{"letter":"力","strokes":[[[0.2,0.35],[0.8,0.35],[0.75,0.9],[0.3,0.9]],[[0.5,0.1],[0.2,0.9]]]}
)");
    // The frame fit keeps the strokes where they were written. Fitting by the box would rescale
    // the letter, and with it the very faults that this test looks for.
    const QStringList lines = run({u"--explain"_s, u"--fit"_s, u"frame"_s, input});
    ASSERT_EQ(lines.size(), 5);
    std::vector<QJsonObject> refusals;
    for (const QString& line : lines) {
        const QJsonArray refused = QJsonDocument::fromJson(line.toUtf8())[u"refused"].toArray();
        ASSERT_EQ(refused.size(), 1) << line.toStdString();
        refusals.push_back(refused[0].toObject());
    }
    const auto field = [&](int line, const QString& name) { return refusals[line][name].toDouble(); };
    const auto test = [&](int line) { return refusals[line][u"test"].toString(); };

    EXPECT_EQ(test(0), u"start zone"_s);
    EXPECT_EQ(field(0, u"gate"_s), 0);
    EXPECT_EQ(field(1, u"kaku"_s), 2);
    EXPECT_EQ(test(1), u"goal zone"_s);
    EXPECT_GT(field(1, u"gate"_s), 0);
    EXPECT_LT(field(1, u"gate"_s), field(1, u"goal gate"_s));
    // The stroke was drawn from 0.1 to 0.3 of a way that ends at 0.9, about a quarter of it.
    EXPECT_GT(field(1, u"covered"_s), 0.1);
    EXPECT_LT(field(1, u"covered"_s), field(1, u"needed"_s));
    EXPECT_EQ(test(2), u"corridor"_s);
    EXPECT_EQ(test(3), u"ran too long"_s);
    // The gate reported can go beyond the number of gates, which is how running past the end
    // shows.
    EXPECT_GT(field(3, u"gate"_s), field(3, u"gates"_s));
    EXPECT_GT(field(3, u"covered"_s), 1);
    EXPECT_EQ(test(4), u"hook turn"_s);
    // Segments count from 1, so the hook, being the last, has the number of segments itself.
    EXPECT_EQ(field(4, u"segment"_s), field(4, u"segments"_s));
    EXPECT_GT(field(4, u"segments"_s), 1);
}

TEST_F(TracingTool, ItAltersEveryStrokeThatPassesAsWritten)
{
    const QString input =
        write(u"right.jsonl"_s, R"({"letter":"十","strokes":[[[0.1,0.5],[0.9,0.5]],[[0.5,0.1],[0.5,0.9]]]}
{"letter":"十","strokes":[[[0.9,0.5],[0.1,0.5]],[[0.5,0.1],[0.5,0.9]]]}
)");
    // The report of each kaku, without its lengths, which are the model's: both of 十's kakus are long.
    const auto altered = [&](const QString& how) {
        QStringList reports;
        for (const QString& line : run({u"--alter"_s, how, input})) {
            for (const QJsonValue kaku : QJsonDocument::fromJson(line.toUtf8())[u"altered"].toArray()) {
                QJsonObject report = kaku.toObject();
                // The lengths are checked here and taken out, so that the rest of the report can
                // be compared as exact text.
                EXPECT_GT(report.take(u"length"_s).toDouble(), LONG_KAKU);
                EXPECT_GT(report.take(u"model length"_s).toDouble(), LONG_STROKE_LENGTH);
                reports += QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact));
            }
            // The summary is not JSON. Parsing it yields an empty array, so the loop above adds
            // nothing and the line is kept as it stands.
            if (!line.startsWith(u'{'))
                reports += line;
        }
        return reports;
    };
    // Of the four kakus, the one already written backwards is refused as it is and therefore
    // skipped, which leaves the three in every figure of the summary.
    EXPECT_THAT(
        altered(u"reverse"_s),
        ElementsAre(
            uR"({"kaku":1,"refused":[true]})"_s, uR"({"kaku":2,"refused":[true]})"_s,
            uR"({"kaku":1,"skipped":"refused as written"})"_s, uR"({"kaku":2,"refused":[true]})"_s,
            u"Refused when altered (reverse): 3 of 3 (100.0%); kakus of 0.19 frame widths or more, 3 "
            "of 3 (100.0%); of 0.37 or more, 3 of 3 (100.0%); long by the judge (over 4000 model units), 3 of 3 "
            "(100.0%)"_s));
    // Turned both ways; the last stroke has no next one to swap with.
    EXPECT_EQ(altered(u"turn:45"_s)[0], uR"({"kaku":1,"refused":[true,true]})"_s);
    EXPECT_EQ(altered(u"swap"_s)[1], uR"({"kaku":2,"refused":[]})"_s);
    // Every way at once: each of 十's long kakus is tried in every way but the one for middling kakus.
    const QStringList figures = run({u"--figures"_s, input});
    // Two lines for the letters, one for the letters without a miss, then one for each trial. The
    // indices below count on this order.
    ASSERT_EQ(figures.size(), 2 + 1 + REFUSAL_TRIALS.size());
    EXPECT_EQ(figures[2], u"Letters without a miss: 1 of 2 (50.0%)"_s);
    EXPECT_EQ(figures[3], u"Refused, reversed: 3 of 3 (100.0%)"_s);
    EXPECT_EQ(figures[6], u"Refused, stopped at 45%, long by the judge: 3 of 3 (100.0%)"_s);
    EXPECT_EQ(figures[8], u"Refused, stopped at 45%, 0.19 to 0.37: none tried"_s);
    // Three kakus turned both ways make six trials.
    EXPECT_TRUE(figures[9].startsWith(u"Refused, turned by 45 degrees both ways, long by the judge: 6 of 6"_s));
    EXPECT_THAT(run({u"--figures"_s, u"--alter"_s, u"swap"_s, input}, 2),
                ElementsAre(u"tessaro-trace: give --alter or --figures, not both"_s));
    EXPECT_THAT(run({u"--alter"_s, u"stop:2"_s, input}, 2),
                ElementsAre(u"tessaro-trace: alter with reverse, stop:F (F from 0 to 1), turn:DEG or swap"_s));
}

TEST_F(TracingTool, ItSaysHowFarEachWrongStrokeCame)
{
    // 目 with its first inner horizontal drawn short: the second, its twin, is stretched to the same share.
    const QString input = write(u"short.jsonl"_s, R"({"letter":"目","strokes":[[[0.2,0.1],[0.2,0.9]],)"
                                                  R"([[0.2,0.1],[0.8,0.1],[0.8,0.9]],[[0.2,0.37],[0.56,0.37]],)"
                                                  R"([[0.2,0.63],[0.8,0.63]],[[0.2,0.9],[0.8,0.9]]]})"
                                                  "\n");
    const QStringList lines = run({u"--alter"_s, u"stop:0.55"_s, u"--explain"_s, input});
    ASSERT_FALSE(lines.isEmpty());
    const QJsonArray kakus = QJsonDocument::fromJson(lines[0].toUtf8())[u"altered"].toArray();
    ASSERT_EQ(kakus.size(), 5);
    const auto verdict = [&](int kakuNo) { return kakus[kakuNo - 1][u"explained"][0].toObject(); };
    // The third kaku is written 0.36 long and cut to 0.55 of that, 0.198, a third of the 0.6
    // between the sides. The fourth is 0.6 long, so its cut leaves 0.33, which is enough.
    EXPECT_EQ(verdict(3)[u"test"].toString(), u"goal zone"_s);
    EXPECT_LT(verdict(3)[u"covered"].toDouble(), verdict(3)[u"needed"].toDouble());
    EXPECT_EQ(verdict(4)[u"test"].toString(), u"accepted"_s);
    EXPECT_NEAR(verdict(4)[u"stretch"].toDouble(), 0.7, 0.01);
    EXPECT_GT(verdict(4)[u"covered"].toDouble(), verdict(4)[u"needed"].toDouble());
}

TEST_F(TracingTool, ItMeasuresHowEachStrokeDiffersFromTheModel)
{
    // The same 十, the second with its vertical half as long and leaning to the right.
    const QString input =
        write(u"shapes.jsonl"_s, R"({"letter":"十","strokes":[[[0.1,0.5],[0.9,0.5]],[[0.5,0.1],[0.5,0.9]]]}
{"letter":"十","strokes":[[[0.1,0.5],[0.9,0.5]],[[0.5,0.1],[0.6,0.5]]]}
)");
    const QStringList lines = run({u"--shapes"_s, u"--fit"_s, u"frame"_s, input});
    ASSERT_EQ(lines.size(), 2);
    const auto kaku = [&](int line, int index) {
        return QJsonDocument::fromJson(lines[line].toUtf8())[u"shapes"][index].toObject();
    };
    EXPECT_EQ(kaku(0, 0)[u"kind"], u"horizontal"_s);
    EXPECT_EQ(kaku(0, 1)[u"kind"], u"vertical"_s);
    EXPECT_EQ(kaku(0, 1)[u"tail"], u"free"_s);
    EXPECT_EQ(kaku(0, 0)[u"refused"], false);
    const double straight = kaku(0, 1)[u"chord"].toDouble();
    // The written chords are 0.8 and hypot(0.1, 0.4) = 0.412, a ratio of 0.515. Dividing one
    // report by the other cancels the model's own length, so the test doesn't depend on it.
    EXPECT_NEAR(kaku(1, 1)[u"chord"].toDouble() / straight, std::hypot(0.1, 0.4) / 0.8, 0.01);
    const double lean = qRadiansToDegrees(std::atan(0.25));
    // The difference of the two angles likewise cancels the model's own lean and leaves atan(0.1 /
    // 0.4), about 14 degrees.
    EXPECT_NEAR(kaku(1, 1)[u"angle"].toDouble() - kaku(0, 1)[u"angle"].toDouble(), lean, 0.1);
    EXPECT_EQ(kaku(1, 1)[u"head"], kaku(0, 1)[u"head"]);
}

TEST_F(TracingTool, LettersFittedOnceReplayUnchangedInTheFrame)
{
    // A small, low 十 that only the box fit makes right.
    const QString input =
        write(u"small.jsonl"_s, R"({"letter":"十","strokes":[[[0.3,0.7],[0.5,0.7]],[[0.4,0.6],[0.4,0.8]]]}
)");
    const QString fitted = profileFolder.filePath(u"fitted.jsonl"_s);
    // This run must come first, as it writes the file that is replayed below. The same input read
    // in the frame misses both strokes, which shows that the fit was stored in the file and not
    // made again.
    EXPECT_THAT(run({u"--write-fitted"_s, fitted, input}), ElementsAre(uR"({"letter":"十","missed":[]})"_s));
    EXPECT_THAT(run({u"--fit"_s, u"frame"_s, input}), ElementsAre(uR"({"letter":"十","missed":[1,2]})"_s));
    EXPECT_THAT(run({u"--fit"_s, u"frame"_s, fitted}), ElementsAre(uR"({"letter":"十","missed":[]})"_s));
    EXPECT_THAT(run({u"--fit"_s, u"oval"_s, input}, 2), ElementsAre(u"tessaro-trace: the fit must be box or frame"_s));
    // The model's own lines, written in the frame, pass as they are.
    const QString models = profileFolder.filePath(u"models.jsonl"_s);
    run({u"--fit"_s, u"frame"_s, u"--write-models"_s, models, input});
    EXPECT_THAT(run({u"--fit"_s, u"frame"_s, models}), ElementsAre(uR"({"letter":"十","missed":[]})"_s));
    // Its folder is never created, so the file can't be opened. The tool must then exit with 2 and
    // name the path in its single line of output.
    const QString nowhere = profileFolder.filePath(u"missing/fitted.jsonl"_s);
    const QStringList unwritable = run({u"--write-fitted"_s, nowhere, input}, 2);
    ASSERT_EQ(unwritable.size(), 1);
    EXPECT_TRUE(unwritable[0].startsWith(u"tessaro-trace: "_s + nowhere)) << unwritable[0].toStdString();
}

} // namespace
