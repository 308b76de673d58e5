/// Synthetic writers write every kanji as a learner does. The judge must take nearly all of their letters, and
/// refuse their strokes when they are written wrongly.

#include "core/kanji/KanjiServices.h"
#include "tests/handwriting/JoyoModels.h"
#include "tests/handwriting/writers/SyntheticHand.h"
#include "tests/support/EngineTest.h"
#include "tools/trace/tracing/LetterRecords.h"
#include "tools/trace/tracing/LetterTracer.h"
#include "tools/trace/tracing/RefusalTrials.h"

#include <atomic>
#include <thread>

namespace {

constexpr int NUM_HANDS = 4;
/// The hand whose letters are also written wrongly, stroke by stroke.
constexpr std::uint32_t ALTERED_HAND = 1;
/// A share of the machine: tests run beside each other.
constexpr unsigned MAX_THREADS = 4;

/// How often something held, with the first few cases in which it did not.
struct Tally {
    void Count(bool holds, const QString& name)
    {
        ++Total;
        if (!holds && ++Exceptions <= 12)
            Examples += name + u' ';
    }
    void Add(const Tally& other)
    {
        Total += other.Total;
        Exceptions += other.Exceptions;
        if (Examples.count(u' ') < 12)
            Examples += other.Examples;
    }
    double Share() const { return Total == 0 ? 0 : 1 - static_cast<double>(Exceptions) / Total; }
    double Percent() const { return 100 * Share(); }

    int Total = 0;
    int Exceptions = 0;
    QString Examples;
};

// The shares that the judge is held to. Where today's models do not reach one yet, a little under the share that they
// reach, so that no change makes it worse: stopped at a third 99% (today 98.6%). Letters without a miss are held to
// their mark, 97% (97.4%).
// Stopped at 45%, a kaku long by the judge's class is held to its mark, 95% (98.3%), and one of 0.37 frame widths or
// more, most of which the judge finds middling, to today's. Short strokes stopped at 45% have no mark, only today's;
// the next stroke instead is held to what the models refused before their lines were stored denser, 79.3% (79.7%).
constexpr double LETTERS_WITHOUT_A_MISS = 0.97;
/// Of the wrong strokes of each trial, in the order of `REFUSAL_TRIALS`.
constexpr std::array<double, REFUSAL_TRIALS.size()> REFUSED_AT_LEAST{0.999, 0.999, 0.985, 0.95, 0.92,
                                                                     0.775, 0.91,  0.87,  0.793};

struct Results {
    Tally Letters;
    std::array<Tally, REFUSAL_TRIALS.size()> Refused;

    void Add(const Results& other)
    {
        Letters.Add(other.Letters);
        for (size_t trial = 0; trial < Refused.size(); ++trial)
            Refused[trial].Add(other.Refused[trial]);
    }
};

std::uint32_t seedOf(const LetterModel& model, std::uint32_t hand)
{
    return model.Letter.front().unicode() * NUM_HANDS + hand;
}

/// Every hand's letter, and the altered hand's strokes written wrongly one at a time.
void writeWithEveryHand(const LetterModel& model, Results& results)
{
    LetterTracer tracer(model, {});
    for (std::uint32_t hand = 0; hand < NUM_HANDS; ++hand) {
        const std::vector<PenStroke> letter = SyntheticHand(seedOf(model, hand)).Write(model);
        const auto count = [&](size_t trial, size_t kaku, bool isRefused) {
            results.Refused[trial].Count(isRefused, model.Letter + QString::number(kaku + 1));
        };
        const std::span<const RefusalTrial> trials =
            hand == ALTERED_HAND ? REFUSAL_TRIALS : std::span<const RefusalTrial>();
        results.Letters.Count(TryWrongStrokes(tracer, letter, trials, count).empty(), model.Letter);
    }
}

class Writers : public EngineTest {
protected:
    std::vector<LetterModel> models(int stride = 1) const { return LoadJoyoModels(kanji, stride); }

    KanjiServices kanji;
};

TEST_F(Writers, HandsShowTheSpreadThatTheyWereMeasuredWith)
{
    constexpr size_t ENOUGH_STROKES = 1000;
    /// Of the strokes, some three standard errors of a quartile at that count.
    constexpr double TOLERANCE = 0.04;
    struct Sample {
        std::vector<float> Chord, Angle, HeadX, HeadY, Bow;
    };
    std::map<std::pair<KakuKind, bool>, Sample> samples;
    struct CornerSample {
        std::vector<float> FirstChord, FirstAngle, LastChord, LastAngle;
    };
    std::map<const CornerSpread*, CornerSample> corners;
    int numCorners = 0;
    int numUnmeasured = 0;
    // Each single kaku's length over the model's, as a log from its kind's median, and the pairs of those whose
    // length the judge takes one from the other, and of the others in a letter.
    std::vector<std::pair<float, float>> twins, others;
    for (const LetterModel& model : models()) {
        const std::vector<PenStroke> lines = ModelStrokes(model);
        const std::vector<KakuShape> shapes = KakuShapes(model);
        const std::vector<PenStroke> letter = SyntheticHand(seedOf(model, 0)).Write(model);
        ASSERT_EQ(SyntheticHand(seedOf(model, 0)).Write(model), letter);
        ASSERT_NE(SyntheticHand(seedOf(model, 1)).Write(model), letter);
        std::vector<std::optional<float>> lengths(lines.size());
        for (size_t kaku = 0; kaku < lines.size(); ++kaku) {
            // Drawn by its parts, and measured so.
            if (const auto itself = MeasureCorner(lines[kaku], lines[kaku], shapes[kaku])) {
                const std::optional<CornerDeviation> corner = MeasureCorner(letter[kaku], lines[kaku], shapes[kaku]);
                // A corner drawn nearly open, or whose legs hardly turn, has none to measure.
                ++numCorners;
                if (!corner) {
                    ++numUnmeasured;
                    continue;
                }
                CornerSample& sample = corners[&CornerSpreadOf(itself->Turn < 0, shapes[kaku].IsTailFree)];
                sample.FirstChord.push_back(corner->FirstChord);
                sample.FirstAngle.push_back(corner->FirstAngle);
                sample.LastChord.push_back(corner->LastChord);
                sample.LastAngle.push_back(corner->LastAngle);
                continue;
            }
            const StrokeDeviation deviation = MeasureDeviation(letter[kaku], lines[kaku]);
            Sample& sample = samples[{shapes[kaku].Kind, shapes[kaku].IsTailFree}];
            sample.Chord.push_back(deviation.ChordRatio);
            sample.Angle.push_back(deviation.Angle);
            sample.HeadX.push_back(deviation.HeadOffset.x);
            sample.HeadY.push_back(deviation.HeadOffset.y);
            sample.Bow.push_back(deviation.Bow);
            lengths[kaku] =
                std::log(deviation.ChordRatio / SpreadOf(shapes[kaku].Kind, shapes[kaku].IsTailFree).Chord.Median);
        }
        for (size_t kaku = 0; kaku < lines.size(); ++kaku) {
            for (size_t other = 0; other < kaku && lengths[kaku]; ++other) {
                if (lengths[other])
                    (shapes[kaku].Twin == other ? twins : others).emplace_back(*lengths[kaku], *lengths[other]);
            }
        }
    }
    const auto expectQuartiles = [&](const std::vector<float>& values, const Quartiles& measured,
                                     const std::string& what, double tolerance) {
        const auto shareBelow = [&](float value) {
            return static_cast<double>(std::ranges::count_if(values, [&](float v) { return v < value; })) /
                   static_cast<double>(values.size());
        };
        EXPECT_NEAR(shareBelow(measured.Lower), 0.25, tolerance) << what;
        EXPECT_NEAR(shareBelow(measured.Median), 0.5, tolerance) << what;
        EXPECT_NEAR(shareBelow(measured.Upper), 0.75, tolerance) << what;
    };
    int checked = 0;
    for (auto& [kind, sample] : samples) {
        if (sample.Chord.size() < ENOUGH_STROKES)
            continue;
        ++checked;
        const StrokeSpread& spread = SpreadOf(kind.first, kind.second);
        const std::string name = KindName(kind.first).toStdString() + (kind.second ? ", free" : ", touching");
        const auto expectQuartilesAndExtremes = [&](const std::vector<float>& values, const Quartiles& measured,
                                                    const char* what) {
            expectQuartiles(values, measured, name + ", " + what, TOLERANCE);
            // Bowing a curved stroke moves its middle along it too, so its bow is only near the one drawn.
            if (std::string_view(what) != "bow") {
                EXPECT_GE(std::ranges::min(values), measured.Least - 1e-4f) << name << ", " << what;
                EXPECT_LE(std::ranges::max(values), measured.Most + 1e-4f) << name << ", " << what;
            }
        };
        expectQuartilesAndExtremes(sample.Chord, spread.Chord, "length");
        expectQuartilesAndExtremes(sample.Angle, spread.Angle, "angle");
        expectQuartilesAndExtremes(sample.HeadX, spread.HeadX, "head x");
        expectQuartilesAndExtremes(sample.HeadY, spread.HeadY, "head y");
        expectQuartilesAndExtremes(sample.Bow, spread.Bow, "bow");
    }
    EXPECT_GE(checked, 6);

    // Twins go together as the learner's do, and other kakus of a letter do not.
    const auto correlation = [](const std::vector<std::pair<float, float>>& pairs) {
        double sumX = 0, sumY = 0, sumXX = 0, sumYY = 0, sumXY = 0;
        for (const auto& [x, y] : pairs) {
            sumX += x;
            sumY += y;
            sumXX += x * x;
            sumYY += y * y;
            sumXY += x * y;
        }
        const auto n = static_cast<double>(pairs.size());
        return (sumXY - sumX * sumY / n) / std::sqrt((sumXX - sumX * sumX / n) * (sumYY - sumY * sumY / n));
    };
    ASSERT_GE(twins.size(), ENOUGH_STROKES);
    EXPECT_NEAR(correlation(twins), TwinCorrelation(), 0.06);
    EXPECT_NEAR(correlation(others), 0, 0.02);

    // Every corner's spread, measured back as the learner's was. A part's bow moves the point where the line turns
    // most, and so the corner found, a little: the lengths and turns come out near those drawn, the bows only near.
    constexpr double CORNER_TOLERANCE = 0.05;
    EXPECT_LT(numUnmeasured, numCorners / 100);
    ASSERT_EQ(corners.size(), 4);
    for (const auto& [spread, sample] : corners) {
        const std::string name = std::string(spread->IsClockwise ? "clockwise" : "counterclockwise") +
                                 (spread->IsTailFree ? ", free" : ", touching");
        ASSERT_GE(sample.FirstChord.size(), 300) << name;
        expectQuartiles(sample.FirstChord, spread->FirstChord, name + ", first part", CORNER_TOLERANCE);
        expectQuartiles(sample.FirstAngle, spread->FirstAngle, name + ", its turn", CORNER_TOLERANCE);
        expectQuartiles(sample.LastChord, spread->LastChord, name + ", last segment", CORNER_TOLERANCE);
        expectQuartiles(sample.LastAngle, spread->LastAngle, name + ", its turn", CORNER_TOLERANCE);
    }
}

TEST_F(Writers, AKakuWithACornerIsDrawnByItsPartsAsTheyWereMeasured)
{
    // Across then down (口), the same with a hook (月), and down then across, turning the other way (山). Each
    // model's own line measures as it stands, and a drawing of it as drawn.
    struct Case {
        QString Letter;
        size_t Kaku;
        bool IsClockwise;
        bool HasHook;
    };
    for (const auto& [letter, kaku, isClockwise, hasHook] :
         {Case{u"口"_s, 1, true, false}, Case{u"月"_s, 1, true, true}, Case{u"山"_s, 1, false, false}}) {
        SCOPED_TRACE(letter.toStdString());
        const std::optional<LetterModel> model = LetterModel::Load(letter);
        ASSERT_TRUE(model);
        const PenStroke line = ModelStrokes(*model)[kaku];
        const KakuShape shape = KakuShapes(*model)[kaku];
        EXPECT_EQ(shape.HasHook, hasHook);
        const std::optional<CornerDeviation> itself = MeasureCorner(line, line, shape);
        ASSERT_TRUE(itself);
        EXPECT_EQ(itself->Turn < 0, isClockwise);
        EXPECT_GT(std::abs(itself->Turn), 45);
        EXPECT_NEAR(itself->FirstChord, 1, 1e-4);
        EXPECT_NEAR(itself->LastAngle, 0, 1e-3);
        EXPECT_EQ(itself->End < line.size() - 1, hasHook);

        const CornerDrawing drawing{0.9f, -8, 1.1f, 6, 0, 0};
        const Vec2 offset{0.02f, -0.01f};
        const PenStroke drawn = SyntheticHand::DrawCorner(line, itself->Corner, itself->End, offset, drawing);
        ASSERT_EQ(drawn.size(), line.size());
        EXPECT_NEAR(Distance(drawn.front(), line.front() + offset), 0, 1e-5);
        const std::optional<CornerDeviation> measured = MeasureCorner(drawn, line, shape);
        ASSERT_TRUE(measured);
        EXPECT_NEAR(measured->FirstChord, drawing.FirstChord, 0.01);
        EXPECT_NEAR(measured->FirstAngle, drawing.FirstAngle, 0.5);
        EXPECT_NEAR(measured->LastChord, drawing.LastChord, 0.01);
        EXPECT_NEAR(measured->LastAngle, drawing.LastAngle, 0.5);

        // A bow bulges the part it is given to, and leaves its ends where they were.
        const PenStroke bowed = SyntheticHand::DrawCorner(line, itself->Corner, itself->End, {}, {1, 0, 1, 0, 0.1f, 0});
        const std::optional<CornerDeviation> bowMeasured = MeasureCorner(bowed, line, shape);
        ASSERT_TRUE(bowMeasured);
        EXPECT_NEAR(bowMeasured->FirstBow, 0.1f, 0.02);
        EXPECT_NEAR(bowMeasured->LastBow, 0, 0.01);
        EXPECT_NEAR(Distance(bowed.back(), line.back()), 0, 1e-5);
    }
}

TEST_F(Writers, TheJudgeTakesTheirLettersAndRefusesTheirWrongStrokes)
{
    const std::vector<LetterModel> all = models();
    const unsigned numThreads = std::clamp(std::thread::hardware_concurrency() / 2, 1U, MAX_THREADS);
    std::vector<Results> perThread(numThreads);
    std::atomic<size_t> next = 0;
    std::vector<std::thread> threads;
    for (Results& results : perThread) {
        threads.emplace_back([&] {
            for (size_t i = next++; i < all.size(); i = next++)
                writeWithEveryHand(all[i], results);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    Results results;
    for (const Results& part : perThread)
        results.Add(part);

    std::printf("Synthetic writers, medium: %.1f%% of %d letters without a miss\n", results.Letters.Percent(),
                results.Letters.Total);
    for (size_t trial = 0; trial < REFUSAL_TRIALS.size(); ++trial) {
        const Tally& refused = results.Refused[trial];
        std::printf("Refused, %s: %.1f%% of %d (%s)\n", REFUSAL_TRIALS[trial].Name, refused.Percent(), refused.Total,
                    qUtf8Printable(refused.Examples));
    }
    std::printf("Letters missed: %s\n", qUtf8Printable(results.Letters.Examples));

    // The first hand's letters, to look into with `tessaro-trace --fit frame --explain`.
    if (const QString path = qEnvironmentVariable("TESSARO_HANDS_FILE"); !path.isEmpty()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        for (const LetterModel& model : all)
            file.write(LetterRecord(model.Letter, SyntheticHand(seedOf(model, 0)).Write(model)) + '\n');
    }

    EXPECT_GE(results.Letters.Share(), LETTERS_WITHOUT_A_MISS);
    for (size_t trial = 0; trial < REFUSAL_TRIALS.size(); ++trial)
        EXPECT_GE(results.Refused[trial].Share(), REFUSED_AT_LEAST[trial]) << REFUSAL_TRIALS[trial].Name;
}

} // namespace
