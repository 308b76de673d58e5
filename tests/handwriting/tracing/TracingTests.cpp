/// The judge against the real letter models: right strokes must pass and wrong ones must not.

#include "core/kanji/KanjiServices.h"
#include "handwriting/pen/StrokeLogManager.h"
#include "tests/support/EngineTest.h"
#include "tools/trace/tracing/LetterTracer.h"

#include <QProcess>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int JOYO_COUNT = 2136;

/// How often something held, with the first few cases in which it did not.
struct Tally {
    void Count(bool holds, const QString& name)
    {
        ++Total;
        if (!holds && ++Exceptions <= 20)
            Examples += name + u' ';
    }
    double Share() const { return 1 - static_cast<double>(Exceptions) / Total; }

    int Total = 0;
    int Exceptions = 0;
    QString Examples;
};

PenStroke turned(PenStroke stroke, float degrees)
{
    const Vec2 head = stroke.front();
    for (Vec2& point : stroke)
        point = head + RotateVector2(point - head, degrees);
    return stroke;
}

class Tracing : public EngineTest {
protected:
    /// Every `stride`th of the kanji that the chunk table lists.
    std::vector<LetterModel> models(int stride = 1) const
    {
        QString letters;
        for (int kakuCount = 1; kakuCount < 40; ++kakuCount)
            letters += kanji.Kakus.GetAllLettersInKaku(kakuCount);
        EXPECT_EQ(letters.size(), JOYO_COUNT);
        std::vector<LetterModel> found;
        for (int i = 0; i < letters.size(); i += stride)
            found.push_back(LetterModel::Load(letters[i]).value());
        return found;
    }

    KanjiServices kanji;
};

TEST_F(Tracing, EveryModelIsSoundInFramesOfAllSizes)
{
    constexpr float WIDEST_FRAME = 23.9f;
    Tally sound;
    for (const LetterModel& model : models()) {
        for (const float frameWidth : {12.0f, WIDEST_FRAME}) {
            LetterPathChecker letter({}, frameWidth);
            letter.SetLetter(model);
            sound.Count(letter.GetNumTotalKakus() == kanji.Kakus.GetKakuCount(model.Letter),
                        model.Letter + u":count"_s);
            for (const StrokePathChecker& stroke : letter.GetStrokes()) {
                const QString name = model.Letter + u':' + stroke.StrokePathName;
                const auto hasInk = [](const PathGate& gate) { return gate.IsExtended || gate.PenWidth >= 0.01f; };
                sound.Count(std::ranges::all_of(stroke.GetGates(), hasInk), name + u":gap"_s);
                const auto isEarlier = [&](const AlignmentTarget& target) {
                    return target.StrokeOffset < 0 && stroke.GetStrokeIndex() + target.StrokeOffset >= 0;
                };
                const bool startsLaterKaku = stroke.KakuIndex > 0 && !stroke.IsConnectedToPrevStroke();
                sound.Count(stroke.AlignTo.empty() != startsLaterKaku && std::ranges::all_of(stroke.AlignTo, isEarlier),
                            name + u":alignment"_s);
            }
        }
    }
    EXPECT_EQ(sound.Exceptions, 0) << sound.Examples.toStdString();
}

class TracingInFrame : public Tracing, public testing::WithParamInterface<float> {};

TEST_P(TracingInFrame, EveryKanjiPassesAlongItsOwnModel)
{
    struct Run {
        Difficulty Level;
        float Speed;
        Tally WithHooks;
        Tally WithoutHooks;
    };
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
                tracer.Restart(run.Level, run.Speed);
                return tracer.WriteLetter(strokes).empty() && tracer.GetDrawer().IsLetterDrawn();
            };
            const bool passesHooked = passes(hooked);
            run.WithHooks.Count(passesHooked, model.Letter);
            run.WithoutHooks.Count(plain == hooked ? passesHooked : passes(plain), model.Letter);
        }
    }

    for (const Run& run : runs) {
        for (const Tally& tally : {run.WithHooks, run.WithoutHooks}) {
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
            const auto expectRefused = [&](Tally& tally, const PenStroke& wrong) {
                tracer.Restart(DIFFICULTY_MEDIUM, TraceOptions().Speed);
                tracer.WriteLetter(std::span(strokes).first(kaku));
                tally.Count(!tracer.Write(wrong), model.Letter + QString::number(kaku + 1));
            };
            const PenStroke& right = strokes[kaku];
            expectRefused(reversed, {right.rbegin(), right.rend()});
            if (kaku + 1 < strokes.size())
                expectRefused(outOfOrder, strokes[kaku + 1]);
            const float length = Distance(right.front(), right.back());
            if (length >= SHORT_STROKE)
                expectRefused(stoppedAtAThird, {right.begin(), right.begin() + std::ssize(right) / 3 + 1});
            if (length < LONG_STROKE)
                continue;
            expectRefused(stoppedEarly, {right.begin(), right.begin() + std::ssize(right) * 15 / 100 + 1});
            expectRefused(askew, turned(right, 45));
            expectRefused(askew, turned(right, -45));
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
        const Vec2 head = strokes[form.KakuNo - 1].front();
        strokes[form.KakuNo - 1] = form.Stroke;
        for (Vec2& point : strokes[form.KakuNo - 1])
            point += head;
        EXPECT_THAT(LetterTracer(model, {}).WriteLetter(strokes), IsEmpty()) << form.Letter.toStdString();
    }
}

TEST_F(Tracing, OnlyASingleLetterWithAModelCanBeSet)
{
    const LogCatcher log;
    LetterPathChecker letter({}, TRAINING_FRAME_WIDTH);
    for (const QString& text : {u""_s, u"あ"_s, u"十十"_s, u"."_s, u"../Common/kanji_chunk"_s}) {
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
        for (const StrokePathChecker& stroke : letter.GetStrokes())
            found.Count(logs.GetStrokeLog(stroke, 0.3f).has_value(), stroke.StrokePathName);
    }
    EXPECT_GE(found.Share(), 0.9) << found.Examples.toStdString();
}

TEST_F(Tracing, TheToolReportsEveryLineInOrder)
{
    QFile input(profileFolder.filePath(u"traces.jsonl"_s));
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    input.write(R"({"letter":"十","strokes":[[[0.1,0.5],[0.9,0.5]],[[0.5,0.1],[0.5,0.9]]]}
{"letter":"十","strokes":[[[0.9,0.5],[0.1,0.5]],[[0.5,0.1],[0.5,0.9]]]}
{"letter":"一","strokes":[[[0.3,0.5],[0.4,0.5]]]}
{"letter":"十","strokes":[[[0.1,0.5]]]}
{"letter":"あ","strokes":[]}
{"letter":"一","strokes":[[]]}
)");
    input.close();

    QProcess tool;
    tool.start(TestProcess::BuildPath(u"bin/tessaro-trace"_s), {u"--difficulty"_s, u"hard"_s, input.fileName()});
    ASSERT_TRUE(tool.waitForFinished());
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_THAT(QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                ElementsAre(uR"({"letter":"十","missed":[]})"_s, uR"({"letter":"十","missed":[1]})"_s,
                            uR"({"letter":"一","missed":[]})"_s,
                            uR"({"letter":"十","error":"1 strokes, but the model has 2"})"_s,
                            uR"({"letter":"あ","error":"no model"})"_s,
                            uR"({"letter":"一","error":"not a letter with strokes of [x, y] points"})"_s));
}

} // namespace
