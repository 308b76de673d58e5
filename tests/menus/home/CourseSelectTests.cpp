/*
 * Drives the course selection screen in a booted app by tapping items by name, then checks the
 * outcome through the question panel, the stored settings and what stands on the stage. A screen
 * test boots, opens a list and lets time pass with RunFor where something has to settle before it
 * looks. State that must exist at the start goes into Prepare, and Restart shows what outlives a
 * run. Two tests go below the screen: one checks the grid's row arithmetic without booting, the
 * other asks PickWeakLetters for its choice directly.
 */
#include "core/kanji/KanjiGradeManager.h"
#include "core/settings/SettingManager.h"
#include "menus/courses/CourseSelectPanel.h"
#include "menus/courses/WeakLetters.h"
#include "menus/home/MainPanel.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/QuizMoves.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

class CourseSelect : public GameTest {
protected:
    // Hands out a reference, so a test that compares one course with the next must copy the first,
    // as the replay test does.
    static const CourseParam& posed() { return QuestionPanel::Instance().GetCourseParam(); }

    /// Plays the course and takes one of the ways on from its result.
    static void finishWith(const QString& choice)
    {
        RunFor(0.5f);
        AnswerAll();
        FinishCourse(choice);
        RunFor(1);
    }

    // Gives a stretch of the grade's kanji the same weak score and returns them for comparison. A
    // higher score means a weaker kanji.
    static QStringList miss(int first, int count, int score)
    {
        QStringList missed;
        for (const QChar kanji : KanjiGradeManager::Instance().GetAllLettersInGrade(Grade::Ten_N5).mid(first, count)) {
            SettingManager::Instance().SetKanjiWeakScore(kanji, false, score);
            missed << kanji;
        }
        return missed;
    }
};

TEST_F(CourseSelect, NextStartsTheFollowingCourseInTheSameModeAndIsRemembered)
{
    Boot();
    OpenCourseList(Grade::Ten_N5);
    Tap(u"course_7"_s);
    Tap(u"READING_TEST"_s);
    finishWith(u"next"_s);
    EXPECT_EQ(posed().CourseNo, 8);
    EXPECT_TRUE(QuestionPanel::Instance().IsYomiMode());

    // A course of another list is started in between, which must not overwrite what the grade
    // remembers.
    Restart();
    Tap(u"INTRODUCTION"_s);
    Tap(u"course_2"_s);
    Tap(u"startCourse"_s);
    RunFor(1);
    EXPECT_EQ(posed().Genre, Genre::Introduction);
    // The stored index counts from zero and CourseNo from one, so course 8 is remembered as 7.
    EXPECT_EQ(SettingManager::Instance().GetLastPlayedCourseIndexInGrade(Grade::Ten_N5), 7);
}

TEST_F(CourseSelect, TheWeakKanjiButtonWaitsForFiveAndReadsWellUntilThen)
{
    // Four missed kanji are one short of the five the button waits for.
    Prepare = [] { miss(0, 4, 3); };
    Boot();
    OpenCourseList(Grade::Ten_N5);
    const QQuickItem& weak = Find(u"WEAK_LETTERS"_s);
    EXPECT_FALSE(weak.isEnabled());
    EXPECT_THAT(IllegibleParts(weak), testing::IsEmpty());
}

TEST_F(CourseSelect, ReplayStartsTheCourseJustPlayed)
{
    // Each entry reaches the question panel by a different way: from missed kanji, from a random
    // draw, and from a single entry handed over without the course list.
    const std::function<void()> starts[] = {
        [] {
            miss(0, 5, 3);
            OpenCourseList(Grade::Ten_N5);
            Tap(u"WEAK_LETTERS"_s);
        },
        [] {
            OpenCourseList(Grade::Ten_N5);
            Tap(u"RANDOM_READING"_s);
        },
        [] {
            // As a tapped reminder starts it.
            const QuestionEntry entry{.QuestionString = u"[戦,せん][力,りょく]を[集,しゅう][結,けつ]する"_s,
                                      .QuestionLetter = {u"力"_s},
                                      .En = u"Concentrate one's forces"_s};
            MainPanel::Instance().StartOneShotQuestion(Classification::ByGenre, Grade::Five, Genre::Business, entry);
        },
    };
    Boot();
    for (const auto& start : starts) {
        start();
        const CourseParam first = posed();
        const bool wasYomi = QuestionPanel::Instance().IsYomiMode();
        SCOPED_TRACE(first.Type.toStdString());
        finishWith(u"replay"_s);
        EXPECT_TRUE(QuestionPanel::Instance().IsOnScreen());
        EXPECT_EQ(posed().Type, first.Type);
        // A replay that drew its letters again could pass the type check and still fail here.
        EXPECT_EQ(posed().QuestionLetters, first.QuestionLetters);
        EXPECT_EQ(QuestionPanel::Instance().IsYomiMode(), wasYomi);
        Restart();
    }
}

TEST_F(CourseSelect, AGenreTrainsAtOnceAndLeavesTheHomeScreenUsable)
{
    Boot();
    OpenGenre(Genre::Proverbs);
    Tap(u"TRAINING"_s);
    RunFor(1);
    EXPECT_EQ(std::pair(posed().Genre, posed().Grade), std::pair(Genre::Proverbs, Grade::Five));
    // The panel is hidden directly, not left through a result, and the home tabs must still answer
    // a tap.
    QuestionPanel::Instance().HidePanel();
    Tap(u"HOME_TAB_GRADES"_s);
}

TEST_F(CourseSelect, TheActiveCourseIsKeptInRangeAndInSight)
{
    Boot();
    const auto courses = CourseSelectPanel::Instance().GetNormalCourses(Classification::ByGrade, Grade::Six_N1, {});
    // Counts back from the last course: 0 is the last button, 30 the one thirty places before it.
    const auto button = [&](int fromEnd) { return u"course_%1"_s.arg(courses.size() - fromEnd); };
    // Course 9000 lies far past the end, so the list must fall back to its last stage, with no
    // next one to go to.
    SettingManager::Instance().SaveLastPlayedCourse(Classification::ByGrade, Grade::Six_N1, Genre::None, 9000,
                                                    ParamTable::COURSE_TYPE_NORMAL);
    OpenCourseList(Grade::Six_N1);
    RunFor(1);
    EXPECT_EQ(TextOf(u"stage"_s), u"Stage %1 / %1"_s.arg(courses.size()));
    EXPECT_TRUE(IsReachable(Find(button(0))));
    EXPECT_FALSE(Find(u"nextCourse"_s).isEnabled());

    for (int step = 0; step < 30; ++step)
        Tap(u"previousCourse"_s);
    RunFor(1);
    EXPECT_TRUE(IsReachable(Find(button(30))));

    // The grid scrolls sideways, so one wheel notch up, an angle of 120, must move the content to
    // the right and raise the button's x.
    const qreal before = CenterOf(button(30)).x();
    QQuickWindow* window = Stage::Instance().Window();
    const QPointF place = Stage::Instance().Root()->mapToScene(CenterOf(u"courseGrid"_s));
    QWheelEvent notchUp(place, window->mapToGlobal(place), {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &notchUp);
    EXPECT_GT(CenterOf(button(30)).x(), before);
}

TEST(CourseGridRows, LeaveNoButtonAloneInTheLastColumnAndKeepTheKanjiInSight)
{
    // Sixteen courses in a room of 800 would leave 16 % 5 = 1 button alone with five rows, so four
    // are expected. Seventeen in 560 drop from four rows to three in the same way, and an empty
    // list still has one row.
    struct Case {
        int Count;
        qreal Room;
        int Rows;
    };
    // A phone's room holds five lettered rows, a tablet's four; where not two fit, the numbers stand alone.
    for (const auto [count, room, rows] :
         {Case{16, 800, 4}, Case{20, 800, 5}, Case{11, 800, 4}, Case{6, 800, 3}, Case{211, 800, 4}, Case{3, 800, 3},
          Case{16, 560, 4}, Case{17, 560, 3}, Case{16, 200, 4}, Case{21, 200, 3}, Case{0, 800, 1}}) {
        const int got = CourseSelectPanel::RowsFor(count, room);
        EXPECT_EQ(got, rows) << count << " in " << room;
        // A remainder of 1 means a last column with a single button. A list that fits into one
        // column is exempt.
        if (count > got) {
            EXPECT_NE(count % got, 1) << count << " in " << room;
        }
        if (room >= 400) {
            EXPECT_TRUE(CourseSelectPanel::ShowsLetters(CourseSelectPanel::RowHeight(room, got))) << count;
        }
    }
}

TEST_F(CourseSelect, AMissingListStartsNothing)
{
    Boot();
    MainPanel::Instance().OpenCourseSelectPanel(Classification::ByGenre, Grade::Ten_N5, Genre::Puns);
    // The panel opens even though this pairing has no courses, but it must offer nothing to start.
    EXPECT_FALSE(Find(u"startCourse"_s).isEnabled());
    EXPECT_TRUE(Sees(u"No courses here"_s));
}

TEST_F(CourseSelect, TheOtherAppIsOfferedOnlyWithItsAddress)
{
    Boot();
    OpenCourseList(Grade::Ten_N5);
    EXPECT_FALSE(IsVisible(u"otherApp"_s));
    // The first run has no link in its options; the second starts with one.
    Options.Config.SecondOtherAppLink = u"https://example.org/other"_s;
    Restart();
    OpenCourseList(Grade::Ten_N5);
    EXPECT_TRUE(IsVisible(u"otherApp"_s));
}

TEST_F(CourseSelect, WeakLettersAreTheWorstFive)
{
    Boot();
    // Four of these would make five with a kanji from My Library, so an empty result shows that
    // the library is not counted in.
    QStringList worst = miss(0, 4, 3);
    SettingManager::Instance().AddKanjiToMyLibrary(worst.first());
    EXPECT_TRUE(PickWeakLetters(Grade::Ten_N5).isEmpty()) << "My Library does not make up the five";
    SettingManager::Instance().RemoveKanjiFromMyLibrary(worst.first());

    // The fifth place goes to the one kanji with score 2, and the twenty with score 1 must all
    // lose to it. The order of the five is left open.
    worst += miss(4, 1, 2);
    miss(5, 20, 1);
    EXPECT_THAT(PickWeakLetters(Grade::Ten_N5), testing::UnorderedElementsAreArray(worst));
}

} // namespace
