/*
 * Checks how handwriting is judged, from the classes and gates of a single stroke up to whole
 * letters written on a Desk. The larger tests build a model with Line and Letter and send corners
 * through Desk::Write to the drawer, which compares them with the checker's strokes and reports
 * back to the Desk. Take then returns those reports as one string and empties the list, so an
 * expectation covers only what happened since the last call. Stroke indices count segments and
 * kaku indices count whole kakus, both from 0. The last tests cover replayed ink, pen widths and
 * the stroke log.
 */
#include "handwriting/ink/ModelLine.h"
#include "handwriting/pen/StrokeLogManager.h"
#include "tests/handwriting/judge/Desk.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AdjacentType;

/// A horizontal across the top, then ㇆ with its hook below it.
LetterModel barAndHook()
{
    // Four segments but two kakus: stroke 0 is kaku 0, and strokes 1 to 3 are joined into kaku 1.
    return Letter({Line(u"yoko_1"_s, {-6, 7}, {6, 7}), Line(u"yoko_cont_2"_s, {-5, 2}, {4, 2}),
                   Joined(Line(u"tate_cont_3"_s, {4, 2}, {4, -7})),
                   Joined(Line(u"hane_4"_s, {4, -7}, {2.5f, -6}, 10))});
}

LetterModel cross()
{
    return Letter({Line(u"yoko_1"_s, {-6, 0}, {6, 0}), Line(u"tate_2"_s, {0, 6}, {0, -6})});
}

// Writes both kakus in model order, running 0.2 past their tails. The extra bit is not needed for
// acceptance: SuggestsTheHintAfterThreeMissesInARow stops exactly at the tails.
void writeCross(Desk& desk)
{
    desk.Write({{-6, 0}, {6.2f, 0}});
    desk.Write({{0, 6}, {0, -6.2f}});
}

TEST(StrokeClasses, ComeFromTheNameAndItsNumber)
{
    // All names share one straight centre line, so differences between the results can only come
    // from the name.
    const std::vector<Vec2> straight = Line({}, {0, 0}, {1, 0}).Template.Center;
    const auto describe = [&](const QString& name) {
        const StrokeClasses classes = ClassifyStroke(name, straight);
        return StrokeShape(name, {straight}).GetStrokePathCategoryName() + (classes.IsStrokeHarai ? " harai" : "") +
               (classes.IsStrokeShortNanameLeft ? " short" : "") + (classes.IsStrokeNanameRightUp ? " up" : "") +
               (classes.IsStrokeLeftArc ? " left" : "") + (classes.IsRoundTurnSuppressed ? " round" : "");
    };
    EXPECT_EQ(describe(u"naname_left_cont_013"_s), "naname_left_cont short");
    // Only the last number is dropped from the category here, so 006 stays in it. The next case
    // shows that 007 in the same place makes the stroke neither short nor part of the category.
    EXPECT_EQ(describe(u"naname_left_006_1234"_s), "naname_left_006 harai short");
    EXPECT_EQ(describe(u"naname_left_007"_s), "naname_left harai");
    EXPECT_EQ(describe(u"naname_right_up_002"_s), "naname_right_up harai up");
    EXPECT_EQ(describe(u"sonota_019"_s), "sonota left");
    EXPECT_EQ(describe(u"sonota_042"_s), "sonota round");
    EXPECT_EQ(describe(u"naname_left"_s), "naname_left harai");
}

TEST(StrokeClasses, ABentStrokeMustBeWrittenPastItsBend)
{
    std::vector<Vec2> corner;
    // Goes 15 units down and then 14 to the right: point 15 is the corner at (0, -15) and point 29
    // ends at (14, -15).
    for (int i = 0; i < 30; ++i)
        corner.push_back({static_cast<float>(std::max(0, i - 15)), static_cast<float>(-std::min(i, 15))});
    const StrokeClasses classes = ClassifyStroke(u"sonota_100"_s, corner);
    EXPECT_TRUE(classes.IsStrokeLShaped && classes.IsRoundTurnSuppressed);
    EXPECT_FLOAT_EQ(classes.GoalRatios.Default, 0.2f);
    EXPECT_FLOAT_EQ(classes.GoalRatios.Long, 0.4f);
}

TEST(Gates, WidenFromTheHeadAndRunOnPastTheTail)
{
    // The scale of 1 / MODEL_UNITS undoes the factor in Line, so the 11 centre points lie at x =
    // 0, 1, ... 10 in world units.
    const StrokePathChecker stroke(Line(u"yoko_1"_s, {0, 0}, {10, 0}, 11), {}, {1 / MODEL_UNITS, 1 / MODEL_UNITS});
    const std::span<const PathGate> gates = stroke.GetGates();
    // Eleven points give 10 gates, and 18 more run on past the tail. At one unit per gate the last
    // one lies at 10 + 18 = 28. Later lines index into the gates, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(gates.size(), 10 + 18);
    EXPECT_NEAR(gates[0].GetLength(), 1.9f, 1e-4);
    EXPECT_NEAR(gates[9].PenWidth, 0.4f, 1e-4);
    // From 1.9 to 7.3 over 27 steps is a growth of 0.2 per gate on average.
    EXPECT_NEAR(gates.back().GetLength(), 7.3f, 1e-4);
    EXPECT_THAT(gates.back().Center, IsNear(Vec2{28, 0}, 1e-3));
    // Gates 0 to 9 belong to the model and gate 10 is the first past the tail, where there is no
    // model width to take over.
    EXPECT_EQ(gates[10].PenWidth, 0);
}

TEST(ModelLine, ATraceKeepsItsPaceHoweverDenseTheModelIsStored)
{
    // 2,000 model units long: 1 + 2000 / 120 points at the pacing spacing, 0.007 s each.
    const auto traceSeconds = [](int points, Vec2 to) {
        const StrokePathChecker stroke(Line(u"yoko_1"_s, {0, 0}, to, points), {}, {1 / MODEL_UNITS, 1 / MODEL_UNITS});
        return ModelLine::AsPlaced(stroke).TraceSeconds;
    };
    EXPECT_NEAR(traceSeconds(11, {10, 0}), (1 + 2000.0f / 120) * 0.007f, 1e-5);
    // Storing the same line with 41 points instead of 11 must not slow the trace, since the pace
    // follows length and not the number of stored points.
    EXPECT_FLOAT_EQ(traceSeconds(41, {10, 0}), traceSeconds(11, {10, 0}));
    // 200 model units would give only 1 + 200 / 120, about 2.7 points, so the minimum of ten
    // applies and the trace takes 0.07 s.
    EXPECT_NEAR(traceSeconds(21, {1, 0}), 10 * 0.007f, 1e-5) << "a short line is paced as ten points";
}

TEST(Gates, ShrinkInABendAndStayAcrossALeftwardTail)
{
    std::vector<Vec2> arc;
    // Twenty points on a circle of radius 2. The last step, from -90 to -100 degrees, heads at
    // about 175 degrees, almost straight left.
    for (int degrees = 90; degrees >= -100; degrees -= 10)
        arc.push_back(RotateVector2({2, 0}, static_cast<float>(degrees)));
    const std::vector<PathGate> gates = LayGates(arc, {}, 18);
    // With the average growth of 0.2 seen on the straight line, gate 15 would be about 1.9 + 15 *
    // 0.2 = 4.9 long. The bend has to keep it well below that.
    EXPECT_LT(gates[15].GetLength(), 4.2f);
    // Directions around 180 can also be expressed as values near -180, so a plain subtraction
    // could report a difference of almost 360.
    EXPECT_LT(FoldedAngleDifference(gates.back().DirAngle, 180), 10);
}

TEST(LetterPathChecker, TheCursorMovesBySegmentsAndKakusAndStaysInside)
{
    Desk desk(barAndHook());
    LetterPathChecker& letter = desk.Checker;
    const auto cursor = [&] { return std::pair(letter.GetCurrentStrokeIndex(), letter.GetCurrentKakuIndex()); };
    // Going back from the first kaku must leave the cursor where it is. If it slipped to -1, the
    // step forward would reach kaku 0 instead of kaku 1.
    letter.GoBackToPrevKaku();
    letter.ProceedToNextKaku();
    EXPECT_EQ(cursor(), std::pair(1, 1));
    // Only two segments follow stroke 1, so the five steps also check that the cursor stops at the
    // last one.
    for (int i = 0; i < 5; ++i)
        letter.ProceedToNextStroke();
    EXPECT_EQ(cursor(), std::pair(3, 1));
    // Goes from the last segment of kaku 1 to the first segment of the kaku before it, not to the
    // start of kaku 1.
    letter.GoBackToPrevKaku();
    EXPECT_EQ(cursor(), std::pair(0, 0));

    // The tail of a joined kaku is the tail of its last segment, here the hook.
    EXPECT_THAT(letter.GetRefPosFromKaku(1, StrokeEnd::Tail, false), IsNear(Vec2{2.5f, -6}, 1e-4));
    EXPECT_EQ(letter.GetClosestStrokeIndex({5, -3}), 2);
    // Only kaku 1 is asked for, yet the expected place fits the whole letter: its middle at x = 0,
    // and its top at 7 plus a quarter of its height of 14, which is 10.5.
    EXPECT_THAT(letter.GetKakuGroupTopPos({1}).value(), IsNear(Vec2{0, 7 + 14.0f / 4}, 1e-4));
    // The letter has no kaku 3, and one unknown number is enough to leave the whole group without
    // a position.
    EXPECT_FALSE(letter.GetKakuGroupTopPos({0, 3}));
}

TEST(LetterPathChecker, HooksGrowFromTheirHead)
{
    LetterPathChecker letter({1, 0}, FRAME_WIDTH);
    letter.SetHaneExpand(2);
    letter.SetLetter(barAndHook());
    // The head only moves with the centre, from (4, -7) to (5, -7). The hook's offset of (-1.5, 1)
    // doubles to (-3, 2), which puts the tail at (2, -5).
    EXPECT_THAT(letter.GetStrokes()[3].GetHeadPos(), IsNear(Vec2{5, -7}, 1e-4));
    EXPECT_THAT(letter.GetStrokes()[3].GetTailPos(), IsNear(Vec2{2, -5}, 1e-4));
}

TEST(LetterPathChecker, TheModelFollowsThePlaceAndLengthOfWhatWasDrawn)
{
    const auto realigned = [](std::vector<AlignmentTarget> targets, Vec2 from, Vec2 to) {
        LetterModel model = Letter({Line(u"yoko_1"_s, {-5, 3}, {5, 3}), Line(u"yoko_2"_s, {-5, 0}, {5, 0})});
        // The references count back from the entry that holds them, so -1 means the first bar.
        // They have to be in the model before the Desk is built, as its constructor hands the
        // letter to the checker.
        model.StrokeEntries[1].AlignTo = std::move(targets);
        model.StrokeEntries[1].LenRef = {{-1, StrokeEnd::Head}, {-1, StrokeEnd::Tail}};
        Desk desk(model);
        DrawnSegment drawn;
        drawn.AddPoint({from, from});
        drawn.AddPoint({to, to});
        // The drawn segment stands for the first bar, so the cursor has to move on before the
        // second bar can be read as the current stroke.
        desk.Checker.ProceedToNextStroke();
        desk.Checker.RealignTo({&drawn, 1});
        const StrokePathChecker& next = desk.Checker.GetCurrentStrokePathChecker();
        return std::vector{next.GetStartPos(), next.GetEndPos()};
    };
    const auto spans = [](Vec2 from, Vec2 to) { return ElementsAre(IsNear(from, 0.03f), IsNear(to, 0.03f)); };
    const AlignmentTarget head{.StrokeOffset = -1, .Start = true};
    const AlignmentTarget tail{.StrokeOffset = -1, .End = true};
    // The first bar was drawn 0.5 further right and 0.3 lower than its model, and the second bar
    // moves by the same amount.
    EXPECT_THAT(realigned({head, tail}, {-4.5f, 2.7f}, {5.5f, 2.7f}), spans({-4.5f, -0.3f}, {5.5f, -0.3f}));
    // The first bar is drawn 15 long instead of 10, but the second grows only from 10 to 13: the
    // change in length stops at 1.3 times. Its head stays in place because only the head is
    // aligned.
    EXPECT_THAT(realigned({head}, {-5, 3}, {10, 3}), spans({-5, 0}, {8, 0}));
    // The reverse case: a bar drawn at half its length shrinks the next one only to 0.7 times,
    // measured back from the aligned tail.
    EXPECT_THAT(realigned({tail}, {0, 3}, {5, 3}), spans({-2, 0}, {5, 0}));
    // Without a target the second bar keeps its place, however far the first one was shifted.
    EXPECT_THAT(realigned({}, {-4, 4}, {6, 4}), spans({-5, 0}, {5, 0}));
}

TEST(Relations, AreFoundBetweenKakusOfOneChunk)
{
    const auto relationsOf = [](StrokePathEntry first, StrokePathEntry second, std::vector<int> chunks = {}) {
        LetterModel model = Letter({std::move(first), std::move(second)});
        model.ChunkOfKaku = std::move(chunks);
        // Relations are read from the second stroke, so "my" means that stroke and "its" the first
        // one. The result is held by value because the temporary Desk is gone after this
        // statement.
        const StrokeRelations found = Desk(model).Checker.GetStrokes()[1].Relations;
        // Indexed by the value of AdjacentType, so the words must stay in the order of that enum.
        const QStringList names{"my head", "my tail", "its head", "its tail", "crossed"};
        QStringList words;
        for (const AdjacentStrokeInfo& info : found.Adjacent)
            words << names[static_cast<int>(info.Type)];
        return words.join(u' ') + (found.Parallel ? "parallel" : "") + (found.Symmetric ? "symmetric" : "");
    };
    const StrokePathEntry bar = Line(u"yoko_1"_s, {-6, 0}, {6, 0});
    const StrokePathEntry sweep = Line(u"naname_left_2"_s, {-1, 5}, {-6, -5});
    // A crossing is found even between chunks 1 and 2. The touching head two lines below is found
    // only when no chunks separate the strokes.
    EXPECT_EQ(relationsOf(bar, Line(u"tate_2"_s, {0, 6}, {0, -6}), {1, 2}), "crossed");
    // The head is 0.5 away from the bar, so touching allows a gap. The ten further down gets no
    // relation although its tail is only 0.3 away.
    EXPECT_EQ(relationsOf(bar, Line(u"tate_2"_s, {0, 0.5f}, {0, -6})), "my head");
    EXPECT_EQ(relationsOf(bar, Line(u"tate_2"_s, {0, 0.5f}, {0, -6}), {1, 2}), "");
    EXPECT_EQ(relationsOf(bar, Line(u"tate_2"_s, {0, 6}, {0, 0.5f})), "my tail");
    EXPECT_EQ(relationsOf(bar, Line(u"tate_2"_s, {-6.5f, 6}, {-6.5f, -6})), "its head");
    EXPECT_EQ(relationsOf(bar, Line(u"tate_2"_s, {6.5f, 6}, {6.5f, -6})), "its tail");
    EXPECT_EQ(relationsOf(bar, Line(u"ten_2"_s, {-1, 2}, {0, 0.3f})), "");
    // This stroke starts exactly at the bar's tail, but being joined it belongs to the same kaku
    // and so gets no relation.
    EXPECT_EQ(relationsOf(bar, Joined(Line(u"tate_2"_s, {6, 0}, {6, -6}))), "");
    EXPECT_EQ(relationsOf(bar, Line(u"yoko_2"_s, {-7, -4}, {7, -4})), "parallel");
    // A length of 4 against 12 is too unequal for a parallel, while 14 against 12 above is
    // accepted.
    EXPECT_EQ(relationsOf(bar, Line(u"yoko_2"_s, {-2, -4}, {2, -4})), "");
    EXPECT_EQ(relationsOf(sweep, Line(u"naname_right_2"_s, {1, 5}, {6, -5})), "symmetric");
    // Mirrored at x = 0, the first head would be at (1, 5). Starting one unit lower is enough to
    // lose the symmetry.
    EXPECT_EQ(relationsOf(sweep, Line(u"naname_right_2"_s, {1, 4}, {6, -5})), "");
}

TEST(Bonuses, PayOnlyForNeatWritingAndOnlyOnce)
{
    Desk desk(cross());
    desk.Write({{-6, 0}, {6.2f, 0}});
    // The vertical is written 6 units to the right of its model. That is still accepted without a
    // miss, but it earns no bonus.
    desk.Write({{6, 6}, {6, -6.2f}});
    EXPECT_EQ(desk.Take(), "kaku 0, kaku 1, correct 0, done");
    EXPECT_THAT(desk.Scores, IsEmpty());
    // Scores is not cleared between the rounds, so a single 5 after both means that the second
    // neat writing paid nothing. The marks still appear again, which takes their count from 2 to
    // 4.
    for (const int marks : {2, 4}) {
        desk.Drawer.ResetAllDrawnPaths();
        writeCross(desk);
        EXPECT_THAT(desk.Scores, ElementsAre(5));
        EXPECT_EQ(desk.Marks, marks);
    }
}

TEST(Bonuses, PayForParallelsMirroredSweepsAndLevelVerticals)
{
    const auto pays = [](const LetterModel& model, Vec2 secondTail) {
        Desk desk(model);
        const std::span<const StrokePathChecker> strokes = std::as_const(desk.Checker).GetStrokes();
        desk.Write({strokes[0].GetHeadPos(), strokes[0].GetTailPos()});
        // The head is read only after the first stroke is written, so it is the place the model
        // has by then.
        desk.Write({strokes[1].GetHeadPos(), secondTail});
        // Keeps the two questions apart: the letter must be accepted in every case, so that a
        // false result can only be about the bonus.
        EXPECT_TRUE(desk.Drawer.IsLetterDrawn());
        return desk.Scores == std::vector{5};
    };
    const LetterModel bars = Letter({Line(u"yoko_1"_s, {-5, 3}, {5, 3}), Line(u"yoko_2"_s, {-6, -3}, {6, -3})});
    EXPECT_TRUE(pays(bars, {6, -3}));
    EXPECT_FALSE(pays(bars, {3, -3}));
    const LetterModel sweeps =
        Letter({Line(u"naname_left_2"_s, {-1, 5}, {-6, -5}), Line(u"naname_right_2"_s, {1, 5}, {6, -5})});
    EXPECT_TRUE(pays(sweeps, {6, -5}));
    // The point (4, -1) lies on the model line from (1, 5) to (6, -5), so the direction is right
    // and only the length, three fifths of the model, costs the bonus.
    EXPECT_FALSE(pays(sweeps, {4, -1}));
    LetterModel posts = Letter({Line(u"tate_1"_s, {-3, 5}, {-3, -5}), Line(u"tate_2"_s, {3, 5}, {3, -5})});
    posts.StrokeEntries[1].LenRef = {{-1, StrokeEnd::Head}, {-1, StrokeEnd::Tail}};
    // One unit below the model's tail at -5 still counts as level, three units do not.
    EXPECT_TRUE(pays(posts, {3, -6}));
    EXPECT_FALSE(pays(posts, {3, -8}));
}

TEST(PathDrawer, FollowsAKakuThroughItsTurnsAndTakesItWithOrWithoutItsHook)
{
    for (const bool withHook : {true, false}) {
        Desk desk(barAndHook());
        desk.Write({{-6, 7}, {6, 7}});
        // Without the hook the last corner is simply repeated, so the pen is lifted at the end of
        // the vertical.
        desk.Write({{-5, 2}, {4, 2}, {4, -7}, withHook ? Vec2{2.5f, -6} : Vec2{4, -7}});
        EXPECT_EQ(desk.Take(), "kaku 0, kaku 1, correct 0, done");
        // A left-out hook reaches the mirror as a duplicate, and the kaku still ends up with all
        // its segments, as the count of 4 below confirms. The bonus of 10 is paid only for the
        // written hook.
        EXPECT_THAT(desk.Mirrored, ElementsAre("new", "new", "joined", withHook ? "joined" : "duplicate"));
        EXPECT_EQ(desk.Scores, withHook ? std::vector{10} : std::vector<int>{});
        const std::span<const DrawnSegment> drawn = desk.Drawer.GetDrawnPaths();
        ASSERT_EQ(drawn.size(), 4);
        // Compared exactly: at a turn the new segment starts on the last point of the old one, so
        // the ink has no gap.
        EXPECT_EQ(drawn[2].GetPoints().front(), drawn[1].GetPoints().back());

        // A finished letter ignores further strokes until its paths are reset.
        desk.Write({{-6, 7}, {6, 7}});
        EXPECT_EQ(desk.Take(), "");
    }
}

TEST(PathDrawer, AHookDoesNotSpoilAStrokeThatEndedOffTheModel)
{
    Desk desk(barAndHook(), {.Level = DIFFICULTY_EASY});
    desk.Write({{-6, 7}, {6, 7}});
    // The vertical ends 3 units to the right of its model, and the hook starts from there with the
    // model's own offset of (-1.5, 1).
    desk.Write({{-5, 2}, {4, 2}, {7, -7}, {5.5f, -6}});
    EXPECT_EQ(desk.Take(), "kaku 0, kaku 1, correct 0, done");
}

TEST(PathDrawer, TakesBackWhatGoesWrongAndShowsTheWay)
{
    struct Case {
        std::initializer_list<Vec2> Stroke;
        const char* Events;
    };
    // The first two strokes start about 11 units from the head at (-5, 2). The others start on it
    // but take a wrong direction, stop before the vertical is done, or run past the turn.
    for (const Case& wrong : {Case{{{-6, 13}, {4, 13}}, "head, next is here"}, Case{{{-16, 2}, {4, 2}}, "head"},
                              Case{{{-5, 2}, {-5, -7}}, "trace"}, Case{{{-5, 2}, {4, 2}}, "trace and hook"},
                              Case{{{-5, 2}, {4, 2}, {4, 0}}, "trace and hook"}, Case{{{-5, 2}, {30, 2}}, "trace"}}) {
        Desk desk(barAndHook());
        desk.Write({{-6, 7}, {6, 7}});
        desk.Take();
        desk.Write(wrong.Stroke);
        EXPECT_EQ(desk.Take(), wrong.Events);
        EXPECT_EQ(desk.Drawer.GetNumMisses(), 1);
        // Only the first bar is left: every segment of the refused kaku is gone, including those
        // before the point where it went wrong.
        EXPECT_EQ(desk.ShownSegments, 1);
        EXPECT_FALSE(desk.AreButtonsLocked);
        desk.Write({{-5, 2}, {4, 2}, {4, -7}});
        EXPECT_EQ(desk.Take(), "kaku 1, correct 1, done");
    }
}

TEST(PathDrawer, RunningOnPastTheEndIsNoMiss)
{
    Desk desk(cross());
    // The bar ends 24 units past its tail at x = 6. The ink is taken back, but unlike the bar that
    // overran its turn in the test above, this costs no miss.
    desk.Write({{-6, 0}, {30, 0}});
    EXPECT_EQ(desk.Take(), "end");
    EXPECT_EQ(desk.Drawer.GetNumMisses(), 0);
    EXPECT_EQ(desk.ShownSegments, 0);
}

TEST(PathDrawer, TheDifficultySetsTheStartsReachAndTheMissesAllowed)
{
    struct Case {
        Difficulty Level;
        bool ReachesFarStart;
        int AllowedMisses;
    };
    for (const Case& level :
         {Case{DIFFICULTY_EASY, true, 4}, {DIFFICULTY_MEDIUM, false, 2}, {DIFFICULTY_HARD, false, 0}}) {
        Desk far(cross(), {.Level = level.Level});
        // Starts 12 units above the model's head, which only the easy level still reaches.
        far.Write({{-6, 12}, {6, 12}});
        EXPECT_EQ(far.Drawer.GetNumMisses() == 0, level.ReachesFarStart);

        Desk desk(cross(), {.Level = level.Level});
        for (int i = 0; i < level.AllowedMisses; ++i)
            desk.Drawer.IncrementMissedScore();
        EXPECT_TRUE(desk.Drawer.HasPerfectlyAnswered());
        desk.Drawer.IncrementMissedScore();
        // Erasing the ink does not erase the misses: the letter written afterwards is still judged
        // wrong.
        desk.Drawer.ResetAllDrawnPaths();
        desk.Take();
        writeCross(desk);
        // The score is not the number of misses. Five on easy and three on medium both give 2, and
        // the single one on hard gives 1.
        EXPECT_EQ(desk.Take(), u"kaku 0, kaku 1, wrong %1, done"_s.arg(level.AllowedMisses == 0 ? 1 : 2));
    }
}

TEST(PathDrawer, SuggestsTheHintAfterThreeMissesInARow)
{
    Desk desk(cross());
    desk.Drawer.SetEnableResultRecording(false);
    desk.Drawer.IncrementMissedScore();
    desk.Drawer.IncrementMissedScore();
    desk.Write({{-6, 0}, {6, 0}});
    for (int i = 0; i < 3; ++i)
        desk.Drawer.IncrementMissedScore();
    desk.Write({{0, 6}, {0, -6}});
    // The two misses before kaku 0 bring no suggestion. With recording off the result carries no
    // score, hence the -1, and five misses leave HasPerfectlyAnswered true.
    EXPECT_EQ(desk.Take(), "kaku 0, suggest, kaku 1, wrong -1, done");
    EXPECT_TRUE(desk.Drawer.HasPerfectlyAnswered());
}

TEST(PathDrawer, MayRunOnIntoAnOptionalKaku)
{
    LetterModel model = Letter({Line(u"yoko_1"_s, {-5, 5}, {5, 5}), Line(u"tate_2"_s, {5, 5}, {5, -7})});
    model.StrokeEntries[1].CanBeConnectedToPrev = true;
    Desk desk(model);
    // The pen goes only 3 of the 12 units down the second kaku. That piece is taken back while
    // kaku 0 stays, and the "correct 0" at the end shows that it cost no miss.
    desk.Write({{-5, 5}, {5, 5}, {5, 2}});
    EXPECT_EQ(desk.Take(), "kaku 0");
    EXPECT_EQ(desk.ShownSegments, 1);
    desk.Drawer.ResetAllDrawnPaths();
    desk.Write({{-5, 5}, {5, 5}, {5, -7}});
    EXPECT_EQ(desk.Take(), "kaku 0, kaku 1, correct 0, done");
}

TEST(PathDrawer, CompletesADotThatWasOnlyBegun)
{
    Desk desk(Letter({Line(u"ten_1"_s, {0, 0}, {0, -1.8f}, 10)}));
    desk.Write({{0, 0}, {0, -0.7f}});
    ASSERT_TRUE(desk.Drawer.IsLetterDrawn());
    // Only 0.7 of the 1.8 units were written, yet the ink has to end at the model's tail.
    EXPECT_THAT(desk.Drawer.GetDrawnPaths()[0].GetEndPos(), IsNear(Vec2{0, -1.8f}, 1e-3));
}

TEST(PathDrawer, SurvivesDisabledInputWildPositionsAndErasingMidStroke)
{
    Desk desk(cross());
    desk.IsEnabled = false;
    writeCross(desk);
    desk.IsEnabled = true;
    // The pen is not lifted after these positions, so the erasing below happens in the middle of a
    // stroke.
    for (const Vec2 position : {Vec2{-6, 0}, Vec2{NAN, 0}, Vec2{0, 0}})
        desk.Drawer.HandlePointer(position, true);
    EXPECT_TRUE(desk.AreButtonsLocked);
    desk.Drawer.ResetAllDrawnPaths();
    // Still part of the erased stroke, as no lift came in between. A fresh start 12 units from the
    // head would have brought a hint, but here nothing is reported.
    desk.Write({{6, 0}, {1e30f, 0}});
    EXPECT_EQ(desk.Take(), "");
    writeCross(desk);
    EXPECT_EQ(desk.Take(), "kaku 0, kaku 1, correct 0, done");
}

TEST(PathDrawer, InABattleStampsKakusAndEarnsBallsForACleanRadicalAndANeatLetter)
{
    LetterModel model = cross();
    // Radicals count kakus from 1, so this one is complete as soon as kaku 0 is accepted.
    model.Radical = {u"いち"_s, {1}};
    const PenSettings settings{.IsBushuDisplayEnabled = true};

    Desk clean(model, settings, {.IsOnlineBattle = true});
    clean.Drawer.SetCumulativeKakuNoOffset(12);
    writeCross(clean);
    // Answers are numbered from the offset plus one, so 12 gives 13 and 14. The ball of 1 is for
    // the radical and the ball of 2 for the letter.
    EXPECT_EQ(clean.Take(),
              u"kaku 0, answer 13 11, ball of 1, いち, kaku 1, answer 14 11, ball of 2, correct 0, done"_s);
    // Only the offset is subtracted here: 13 - 12 = 1. The numbers 11 and 14 give -1 and 2, which
    // lie outside this letter of two kakus.
    EXPECT_EQ(clean.Drawer.ToOwnKakuIndex(13), 1);
    EXPECT_FALSE(clean.Drawer.ToOwnKakuIndex(11) || clean.Drawer.ToOwnKakuIndex(14));

    Desk sloppy(model, settings, {.IsOnlineBattle = true});
    sloppy.Write({{-6, 0}});
    sloppy.Write({{-6, 0}, {2, 0}});
    sloppy.Write({{0, 6}, {0, -2}});
    // The miss makes kaku 0 and the letter unclean, so the radical is shown without a ball. Kaku 1
    // is clean by itself, but the letter stays unclean, and strokes this short earn no ball for it
    // either.
    EXPECT_EQ(sloppy.Take(), u"trace, kaku 0, answer 1 00, いち, kaku 1, answer 2 10, correct 1, done"_s);
}

TEST(PathDrawer, AHiddenWriterIsSeenOnlyThroughItsMirror)
{
    Desk desk(cross(), {}, {.IsOnlineBattle = true, .IsInvisible = true}, {3, -4});
    for (int i = 0; i < 3; ++i)
        desk.Drawer.IncrementMissedScore();
    writeCross(desk);
    EXPECT_EQ(desk.Take(), "answer 1 00, answer 2 10, done");
    EXPECT_EQ(desk.ShownSegments + desk.Marks, 0);
    EXPECT_THAT(desk.Scores, ElementsAre(5));
    // The ball for the neat letter is sent in spite of the three misses.
    EXPECT_THAT(desk.Mirrored, ElementsAre("new", "new", "aligned", "ball"));

    // Every third of the 40 points, counted on across strokes, and relative to the frame.
    ASSERT_EQ(desk.MirroredPoints.size(), 14);
    // A stroke adds 20 points, 0.6 apart, starting at -5.4. Entry 7 is point 21, the second of the
    // vertical, at 6 - 2 * 0.6 = 4.8. If the count began anew with the stroke, it would be 5.4.
    EXPECT_THAT(desk.MirroredPoints[0].Position, IsNear(Vec2{-5.4f, 0}, 1e-3));
    EXPECT_THAT(desk.MirroredPoints[7].Position, IsNear(Vec2{0, 4.8f}, 1e-3));
}

TEST(PathDrawer, ReplaysEventsThatLackTheirPointsOrSegments)
{
    Desk desk(cross());
    PathDrawer& drawer = desk.Drawer;
    // Removing, extending and doubling all come before any segment has been added, as can happen
    // when events are replayed out of context.
    drawer.ResetLastDrawnPath();
    drawer.AddPoint({});
    drawer.DuplicateLastDrawnPath();
    drawer.AddDrawnPath(true);
    drawer.AddDrawnPath(true);
    drawer.AddPoint({{1, 2}, {1, 2}, 0.5f, true});
    drawer.DuplicateLastDrawnPath();
    ASSERT_EQ(desk.ShownSegments, 4);
    for (const DrawnSegment& segment : drawer.GetDrawnPaths()) {
        const NearestPoint nearest = segment.GetNearestPoint({});
        // A NaN or infinity in any of the three carries through the sum, so one check covers them
        // all.
        EXPECT_TRUE((nearest.Position + segment.GetMiddlePos() + segment.GetReferencePoint(NAN)).IsFinite());
        EXPECT_EQ(nearest.PosRatio, 0);
    }
}

TEST(DrawnSegment, StretchesItsWidthsOverPointsBeyondTheTail)
{
    DrawnSegment segment;
    for (const float x : {0.0f, 1.0f, 2.0f})
        segment.AddPoint({{x, 0.1f * x}, {x, 0}, 3 + 3 * x});
    segment.AddPoint({{3, 0}, {3, 0}, 0, true});
    const std::span<const float> widths = segment.GetPenWidths();
    // The widths 3, 6, 9 span two steps and are spread over three, which gives 3, 5, 7, 9. The
    // added point's own width of 0 is not used.
    EXPECT_THAT(std::vector(widths.begin(), widths.end()), testing::Pointwise(testing::FloatEq(), {3, 5, 7, 9}));
    // The added point takes over the distance of 0.2 that the pen had from the model at the last
    // real point.
    EXPECT_THAT(segment.GetPoints().back(), IsNear(Vec2{3, 0.2f}, 1e-5));
}

class StrokeLog : public EngineTest {
protected:
    StrokeLogManager logs;
    LogCatcher log;
};

TEST_F(StrokeLog, RecordsAcceptedStrokesInTheTablesFormat)
{
    Desk desk(cross(), {.IsStrokeLogged = true});
    // Too short to be accepted, so it must leave no line in the file.
    desk.Write({{-6, 0}, {-5, 0}});
    desk.Drawer.HandleMouseInput({-6, 0}, true, false);
    for (const float x : {-5.0f, 0.0f, 6.0f}) {
        // The clock moves before the input, so the positions arrive 0.1, 0.2 and 0.3 s after the
        // start.
        engine.clock.Advance(0.1f);
        desk.Drawer.HandleMouseInput({x, 0}, true, false);
    }
    desk.Drawer.HandleMouseInput({6, 0}, false, true);

    QFile file(StrokeLogManager::GetStrokeLogFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Positions are model units from the stroke's head: x = 0 becomes (0 + 6) * 200 = 1200. The
    // position at 0.1 s is not among the logged points.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), u"字:0:yoko:2400:0.000,0,0|0.200,1200,0|0.300,2400,0\n"_s);
}

TEST_F(StrokeLog, BlendsOnlyStrokesThatFitAndStretchesThemInTime)
{
    const StrokeLogTable table(u"十:1:tate\n"
                               "十:1:tate:2400:0.5,12|0.250,0,-1200|1.000,0,-2400\n"
                               "十:0:yoko:1000:0.000,0,0|0.300,1000,0\n"
                               "十:x:yoko:2400:0.000,0,0|0.300,2400,0\n"_s);
    EXPECT_TRUE(log.Has(u"Not enough elements."_s));
    const Desk desk(cross());
    // The records for kaku 0 do not fit: one is 1000 long against a bar of 2400, the other has x
    // in place of the kaku number.
    EXPECT_FALSE(table.Blend(desk.Checker.GetStrokes()[0], 1, engine.random));

    const StrokeLogEntry entry = table.Blend(desk.Checker.GetStrokes()[1], 2, engine.random).value();
    EXPECT_EQ(entry.Points.size(), 16);
    // The record lasts 1 s and is stretched to 2, so 1.25 s reads it at 0.625. That is halfway
    // between -1200 at 0.25 and -2400 at 1, so -1800, and the scale of 0.5 makes it -900.
    EXPECT_THAT(entry.GetInterpolatedPos(1.25f, {1, 0.5f}).Position, IsNear(Vec2{0, -900}, 1));
    // 1800 of 2400 units are covered at that time, which is 0.75.
    EXPECT_NEAR(entry.GetRelativePos(1.25f, {1, 1}), 0.75f, 0.01f);
    EXPECT_FALSE(entry.GetInterpolatedPos(1.99f, {1, 1}).HasReachedEnd);
    EXPECT_TRUE(entry.GetInterpolatedPos(2.01f, {1, 1}).HasReachedEnd);
}

} // namespace
