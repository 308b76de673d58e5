/// The tracer's pen path and its wrong strokes, on plain geometry.

#include "engine/Text.h"
#include "tools/trace/tracing/LetterTracer.h"

#include <gmock/gmock.h>

namespace {

using testing::FloatNear;

/// The largest change of direction from one step of a polyline to the next, in degrees.
float sharpestBend(const PenStroke& line)
{
    float sharpest = 0;
    for (size_t i = 2; i < line.size(); ++i) {
        sharpest = std::max(sharpest, FoldedAngleDifference(Vector2ToAngle(line[i - 1] - line[i - 2]),
                                                            Vector2ToAngle(line[i] - line[i - 1])));
    }
    return sharpest;
}

bool passesThrough(const PenStroke& curve, Vec2 point)
{
    return std::ranges::any_of(curve, [&](Vec2 on) { return Distance(on, point) < 1e-6f; });
}

TEST(StrokeCurve, KeyPointsAreJoinedByASmoothCurveThroughThem)
{
    // A bend written as three key points, a hook as its corner and tip.
    for (const PenStroke& keys :
         {PenStroke{{0, 0}, {0.3f, 0}, {0.3f, -0.4f}}, PenStroke{{0, 0.3f}, {0, -0.3f}, {-0.06f, -0.25f}}}) {
        const PenStroke curve = SmoothThrough(keys);
        for (const Vec2 key : keys)
            EXPECT_TRUE(passesThrough(curve, key));
        EXPECT_LT(sharpestBend(curve), 5);
        // It rounds the corner, as a hand does, without looping out of the letter.
        const float length = GetTotalLength(curve);
        EXPECT_GT(length, GetTotalLength(keys) * 0.8f);
        EXPECT_LT(length, GetTotalLength(keys) * 1.2f);
    }
}

TEST(StrokeCurve, ThePointerFollowsTheCurveAtAnEvenPace)
{
    constexpr float SPEED = 1.5f;
    const std::vector<Vec2> positions = PointerPositions({{0, 0}, {0.3f, 0}, {0.3f, -0.4f}}, SPEED);
    // Straight legs would turn by 90 degrees at the corner; pixels bend a step by a few.
    EXPECT_LT(sharpestBend(positions), 30);
    for (size_t i = 2; i + 1 < positions.size(); ++i) // the last comes where the stroke ends
        EXPECT_NEAR(Distance(positions[i - 1], positions[i]), SPEED / 60, 0.006f);
}

TEST(StrokeCurve, StraightAndDenseStrokesStayAsTheyWere)
{
    const PenStroke two{{0, 0}, {0.5f, 0.1f}};
    EXPECT_EQ(SmoothThrough(two), two);

    PenStroke arc;
    for (int i = 0; i <= 60; ++i)
        arc.push_back(RotateVector2({0.3f, 0}, static_cast<float>(i) * 1.5f));
    arc.insert(arc.begin() + 10, arc[10]); // a repeated sample
    const PenStroke curve = SmoothThrough(arc);
    for (const Vec2 point : curve)
        EXPECT_NEAR(point.Length(), 0.3f, 1e-4f);
    EXPECT_EQ(SmoothThrough({{0.1f, 0.1f}}).size(), 1);
}

TEST(StrokeCurve, AStrokeIsCutAlongItsLength)
{
    const PenStroke bend{{0, 0}, {0.4f, 0}, {0.4f, -0.6f}};
    const PenStroke cut = CutAtShare(bend, 0.5f);
    ASSERT_EQ(cut.size(), 3);
    EXPECT_THAT(cut.back().y, FloatNear(-0.1f, 1e-6f));
    EXPECT_EQ(CutAtShare(bend, 0), PenStroke{bend.front()});
    EXPECT_EQ(CutAtShare(bend, 1), bend);
}

TEST(StrokeAlteration, EveryFormIsReadAndAppliedToOneStroke)
{
    using enum StrokeAlteration::Kind;
    const std::vector<PenStroke> letter{{{0, 0}, {0.4f, 0}}, {{0.2f, 0.2f}, {0.2f, -0.2f}}};
    struct Case {
        QString Text;
        size_t Kaku;
        std::vector<PenStroke> Forms;
    };
    const std::vector<Case> cases{
        {u"reverse"_s, 0, {{{0.4f, 0}, {0, 0}}}},
        {u"stop:0.25"_s, 1, {{{0.2f, 0.2f}, {0.2f, 0.1f}}}},
        {u"turn:90"_s, 0, {{{0, 0}, {0, 0.4f}}, {{0, 0}, {0, -0.4f}}}},
        {u"swap"_s, 0, {letter[1]}},
        {u"swap"_s, 1, {}},
    };
    for (const Case& test : cases) {
        const std::optional<StrokeAlteration> alteration = StrokeAlteration::Parse(test.Text);
        ASSERT_TRUE(alteration) << test.Text.toStdString();
        const std::vector<PenStroke> forms = alteration->Apply(letter, test.Kaku);
        ASSERT_EQ(forms.size(), test.Forms.size()) << test.Text.toStdString();
        for (size_t form = 0; form < forms.size(); ++form) {
            for (size_t point = 0; point < forms[form].size(); ++point) {
                EXPECT_NEAR(Distance(forms[form][point], test.Forms[form][point]), 0, 1e-6f) << test.Text.toStdString();
            }
        }
    }
    for (const QString& wrong :
         {u""_s, u"stop"_s, u"stop:1.5"_s, u"stop:x"_s, u"turn:nan"_s, u"reverse:2"_s, u"flip"_s})
        EXPECT_FALSE(StrokeAlteration::Parse(wrong)) << wrong.toStdString();
}

} // namespace
