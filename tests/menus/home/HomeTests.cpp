/*
 * Checks the home screen, the dialogs over it and the records as a player meets them, by tapping
 * named items and reading texts, positions and stored settings. Days pass when the test moves the
 * Calendar, and the app notices on a Restart or when the frame clock is paused and resumed.
 * Options, StartLanguage, IsFirstRun and Prepare shape the start, so they are set before Boot.
 * Layout tests compare rectangles in stage or scene coordinates, and the line graph's scaling is
 * tested without an app.
 */
#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"
#include "menus/home/MainPanel.h"
#include "menus/records/LineGraph.h"
#include "menus/records/PlayRecordOverviewDialog.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/QuizMoves.h"
#include "ui/links/Links.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/Controls.h"

#include <QJSValue>

using testing::ElementsAre;

namespace {

using Home = GameTest;
using Records = GameTest;

SettingManager& settings()
{
    return SettingManager::Instance();
}

// Relative luminance as the web accessibility guidelines define it. Each channel, from 0 to 1, is
// made linear before it is weighted, and the weights add up to 1, so black gives 0 and white 1.
double luminance(const QColor& color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The lighter colour goes on top of the fraction, so the order of the arguments does not matter.
// Equal colours give 1, and black with white gives 1.05 / 0.05 = 21.
double contrast(const QColor& text, const QColor& ground)
{
    const double one = luminance(text);
    const double other = luminance(ground);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// Moves the clock and nothing else; the app has to be restarted or resumed before it can react. A
// negative count sets the clock back.
void passDays(int days)
{
    Calendar::Instance().SetNow(Calendar::Instance().Now().addDays(days));
}

// Any Id in the argument is replaced by the next free number at the end of the list. The course
// goes straight to the manager, past the screen, so the home screen has to follow by itself. The
// returned pointer is what a later delete takes.
MyCoursePtr addMyCourse(MyCourseParam course = {})
{
    course.Id = MyCourseParamManager::Instance().GetMaxMyCourseNo() + 1;
    auto added = std::make_shared<MyCourseParam>(course);
    MyCourseParamManager::Instance().AddAndSaveMyCourseParam(added);
    return added;
}

TEST_F(Home, ANewcomerClearsTheFirstCourseAndFindsItClearedAfterARestart)
{
    IsFirstRun = true;
    Boot();
    EXPECT_EQ(GoThroughFirstRun(), 6);
    OpenGrade(Grade::Ten_N5);
    EXPECT_EQ(FinishTutorial(), 3);
    Tap(u"TRAINING"_s);
    EXPECT_EQ(FinishTutorial(), 4);
    // Nothing is marked as cleared before play, so the mark found later must come from this
    // course.
    EXPECT_FALSE(IsVisible(u"cleared"_s));

    Tap(u"startCourse"_s);
    RunFor(0.5f);
    AnswerAll();
    RunFor(2);
    EXPECT_EQ(FindAll(u"correctMark"_s).size(), 5);
    EXPECT_TRUE(TextOf(u"score"_s).contains(u"100"));
    Tap(u"OK"_s);
    Tap(u"exit"_s);
    RunFor(1);
    EXPECT_TRUE(IsVisible(u"course_1/cleared"_s));

    Restart();
    // The fifty coins are for the course: the first day pays no bonus, and a restart on the same
    // day adds none.
    EXPECT_EQ(TextOf(u"coins"_s), u"50"_s);
    // One start from Boot and one from Restart.
    EXPECT_EQ(settings().GetAppStartCounter(), 2);
    EXPECT_EQ(settings().GetFirstPlayedDay(), Calendar::Instance().Today().day());
    OpenCourseList(Grade::Ten_N5);
    // The guide that took three steps on the first visit does not come back.
    EXPECT_EQ(FinishTutorial(), 0);
    EXPECT_TRUE(IsVisible(u"course_1/cleared"_s));
    EXPECT_FALSE(IsVisible(u"course_2/cleared"_s));
}

TEST_F(Home, TheDailyBonusFollowsTheRunOfDays)
{
    // A run grows when exactly one day has passed. Day 7 pays 7 × 50 = 350, but day 250 pays 500,
    // so the bonus does not grow without end. Two days away, forty, or a clock set back by one all
    // start again at 1 with 50 coins, and the same day changes nothing.
    const struct {
        int RunBefore, DaysAway, Run, Coins;
        QString Message;
    } cases[] = {
        {3, 0, 3, 0, {}},
        {6, 1, 7, 350, u"7 days in a row!"_s},
        {249, 1, 250, 500, u"250 days in a row!"_s},
        {6, 2, 1, 50, u"Welcome back!"_s},
        {6, 40, 1, 50, u"Welcome back!"_s},
        {6, -1, 1, 50, u"Welcome back!"_s},
    };
    Boot();
    EXPECT_EQ(settings().GetNumCoins(), 0) << "the very first day pays nothing";
    for (const auto& [runBefore, daysAway, run, coins, message] : cases) {
        SCOPED_TRACE(daysAway);
        const int before = settings().GetNumCoins();
        // The run is set by hand for each case, so no case depends on the one before it. The
        // calendar does carry on from case to case, which is why the days are relative.
        settings().SetContinuousPlayDays(runBefore);
        passDays(daysAway);
        Restart();
        EXPECT_EQ(settings().GetContinuousPlayDays(), run);
        EXPECT_EQ(settings().GetNumCoins() - before, coins);
        EXPECT_TRUE(coins > 0 ? Sees(message) : !IsVisible(u"dailyBonus"_s));
    }
}

TEST_F(Home, ANewDayIsPaidOnceWithoutARestart)
{
    Boot();
    // Pausing and resuming the frame clock stands for leaving the app and coming back while it
    // keeps running.
    const auto leaveAndReturn = [] {
        FrameClock::Instance().SetPaused(true);
        FrameClock::Instance().SetPaused(false);
        RunFor(0.5f);
    };
    passDays(1);
    leaveAndReturn();
    // The second return on the same day must not pay again; the coins stay at 50.
    leaveAndReturn();
    EXPECT_EQ(TextOf(u"coins"_s), u"50"_s);
    Tap(u"dailyBonus"_s);
    RunFor(0.7f);
    EXPECT_FALSE(IsVisible(u"dailyBonus"_s));

    OpenCourseList(Grade::Ten_N5);
    passDays(1);
    leaveAndReturn();
    EXPECT_FALSE(IsVisible(u"dailyBonus"_s)) << "only the home screen pays";
    // The day that began while the course list was open is paid on the way back to the home
    // screen.
    PressBack();
    RunFor(1);
    EXPECT_TRUE(IsVisible(u"dailyBonus"_s));
    // Left alone, the banner goes by itself, while the one before it was tapped away.
    RunFor(4);
    EXPECT_FALSE(IsVisible(u"dailyBonus"_s));
    // The first new day pays 50 and the second, as day two of the run, pays 100.
    EXPECT_EQ(settings().GetNumCoins(), 50 + 100);
}

TEST_F(Home, ADialogWithATitleTakesThePlaceOfTheOneItOpensFrom)
{
    Boot();
    OpenGrade(Grade::Ten_N5);
    Tap(u"FRIEND_BATTLE"_s);
    Find(u"keywordField"_s);
    RunFor(0.5f);
    EXPECT_FALSE(IsVisible(u"TRAINING"_s));
    EXPECT_EQ(FindAll(u"close"_s).size(), 1) << "one title bar";
    Tap(u"CANCEL"_s);
    RunFor(0.5f);
    // Cancelling brings back the dialog underneath, ready to be tapped, not just drawn.
    EXPECT_TRUE(IsReachable(Find(u"TRAINING"_s)));
}

TEST_F(Home, ADialogOpenedOverTheDailyBonusCoversIt)
{
    Boot();
    passDays(1);
    Restart();
    Find(u"dailyBonus"_s);
    // With no dialog open, the back key asks whether to leave, and that question comes up while
    // the banner still stands.
    PressBack();
    Find(u"confirmNo"_s);
    RunFor(0.5f);
    // The banner stays on the stage but can't be tapped, so it is covered, not dismissed.
    EXPECT_TRUE(IsVisible(u"dailyBonus"_s));
    EXPECT_FALSE(IsReachable(Find(u"dailyBonus"_s)));
    EXPECT_TRUE(IsReachable(Find(u"confirmNo"_s)));
}

TEST_F(Home, ARunOfDaysThatAnAccountBringsToANewDeviceStartsAgain)
{
    Boot();
    settings().SetContinuousPlayDays(7);
    // This device has never been played on: it has no day of its own.
    settings().SetLastPlayedYear(0);
    Restart();
    RunFor(1);
    // The seven days are not continued here, but they remain as the longest run.
    EXPECT_EQ(settings().GetContinuousPlayDays(), 0);
    EXPECT_EQ(settings().GetMaxContinuousPlayDays(), 7);

    const int before = settings().GetNumCoins();
    passDays(1);
    Restart();
    RunFor(1);
    // The next day counts as day one and pays 50; a continued run of eight would pay more.
    EXPECT_EQ(settings().GetNumCoins() - before, 50);
    EXPECT_EQ(settings().GetContinuousPlayDays(), 1);
}

TEST_F(Home, ADialogOpenedOverABalloonCoversIt)
{
    Boot();
    // Opening the introduction and going back is what brings up the balloon.
    Tap(u"INTRODUCTION"_s);
    Tap(u"back"_s);
    RunFor(0.6f);
    // Asserted, because the rest means nothing unless the balloon was in reach before the dialog
    // opened.
    ASSERT_TRUE(IsReachable(Find(u"GUIDE_GENRE_COURSES"_s)));
    PressBack();
    Find(u"confirmNo"_s);
    RunFor(0.3f);
    EXPECT_TRUE(IsVisible(u"GUIDE_GENRE_COURSES"_s));
    EXPECT_FALSE(IsReachable(Find(u"GUIDE_GENRE_COURSES"_s)));
    EXPECT_TRUE(IsReachable(Find(u"confirmNo"_s)));
}

TEST_F(Home, OnATallScreenTheStagesKeepTheirHeightAndStandAtTheTop)
{
    // A phone at 9:20 gives the five stages of the introduction far more room than they take.
    Options.Engine.ScreenPixels = {540, 1200};
    Boot();
    Tap(u"INTRODUCTION"_s);
    RunFor(1);
    // The grid ends under its last row; the room it was given is its parent's.
    const QQuickItem& grid = *Find(u"courseGrid"_s).parentItem();
    const QRectF room = grid.mapRectToScene(QRectF(0, 0, grid.width(), grid.height()));
    // Holds the foot of the previous stage, or the top of the room before the first, so a single
    // check covers both the gaps between stages and the gap above them.
    qreal bottom = room.top();
    for (int stage = 1; stage <= 5; ++stage) {
        QQuickItem& button = Find(u"course_%1"_s.arg(stage));
        const QRectF rect = button.mapRectToScene(QRectF(0, 0, button.width(), button.height()));
        // Heights and gaps are measured against the room's width, which a taller screen does not
        // increase, so stretched buttons would fail.
        EXPECT_LE(rect.height(), 0.22 * room.width()) << "stage " << stage;
        EXPECT_LT(rect.top() - bottom, 0.03 * room.width()) << "stage " << stage;
        bottom = rect.bottom();
    }
    EXPECT_GT(room.bottom() - bottom, 0.2 * room.height()) << "The room left stands under the list.";
}

TEST_F(Home, AfterAFreshFirstRunTheRunOfDaysStartsOnTheNextDay)
{
    IsFirstRun = true;
    Boot();
    GoThroughFirstRun();
    EXPECT_EQ(settings().GetContinuousPlayDays(), 0);
    // The rows build on each other: a restart on the day of the first run pays nothing, the next
    // two days make a run of two, and three days away drop the run to 1 while the best stays at 2.
    const struct {
        int DaysAway, Coins, Run, Best;
        QString Message;
    } visits[] = {
        {0, 0, 0, 0, {}},
        {1, 50, 1, 1, u"Welcome back!"_s},
        {1, 100, 2, 2, u"2 days in a row!"_s},
        {3, 50, 1, 2, u"Welcome back!"_s},
    };
    for (const auto& [daysAway, coins, run, best, message] : visits) {
        SCOPED_TRACE(daysAway);
        const int before = settings().GetNumCoins();
        passDays(daysAway);
        Restart();
        RunFor(1);
        EXPECT_EQ(settings().GetNumCoins() - before, coins);
        EXPECT_EQ(settings().GetContinuousPlayDays(), run);
        EXPECT_EQ(settings().GetMaxContinuousPlayDays(), best);
        if (coins > 0) {
            EXPECT_TRUE(Sees(message));
            Tap(u"dailyBonus"_s);
        }
    }
}

// The parameter is the screen size in pixels, put into the options before Boot so that the whole
// layout is built for it.
class HomeOnScreen : public GameTest, public testing::WithParamInterface<QSize> {};

TEST_P(HomeOnScreen, ALongPageOverTheHomeScreenCoversItWholeAndOverAnotherStandsBelowItsHeaderOrCoversIt)
{
    Options.Engine.ScreenPixels = GetParam();
    Boot();
    const QRectF bar = Items::StageRect(Find(u"homeMenuBar"_s));
    const QRectF stage = Items::StageRect(*Stage::Instance().Root());
    EXPECT_EQ(bar.height(), Controls::menuBarHeight(stage.height()));
    // A long page, whose text scrolls, over the home screen: it cannot stand between the header's things and the
    // bar with all its text, so it covers both whole rather than leave a sliver of either.
    Links::Instance().Open(u"page:privacy"_s);
    RunFor(0.5f);
    QRectF card = Items::StageRect(Find(u"dialogCard"_s));
    // The bar is shrunk by one unit on each side so that rounding at the edges does not count as
    // sticking out.
    EXPECT_TRUE(card.contains(bar.adjusted(1, 1, -1, -1)));
    EXPECT_TRUE(card.contains(Items::StageRect(Find(u"coins"_s))));
    EXPECT_NEAR(card.top(), stage.top(), 1);
    PressBack();
    RunFor(0.5f);
    // The same page over the settings, which have no bar but a header: it stands below the header and reaches down
    // to the margin, or, where that leaves too little room, covers the screen whole; never the header's slivers.
    Tap(u"HOME_SETTINGS"_s);
    RunFor(1);
    Links::Instance().Open(u"page:privacy"_s);
    RunFor(0.5f);
    card = Items::StageRect(Find(u"dialogCard"_s));
    // The card's top tells which of the two allowed layouts was chosen, and each is then held to
    // its own lower edge.
    if (std::abs(card.top() - stage.top()) <= 1) {
        EXPECT_NEAR(card.bottom(), stage.bottom(), 1);
    } else {
        EXPECT_GE(card.top(), Items::StageRect(Find(u"header"_s)).bottom());
        EXPECT_NEAR(card.bottom(), stage.bottom() - Theme::margin, 1);
    }
}

// The sizes have the proportions 9:16, 9:20 and 3:4.
INSTANTIATE_TEST_SUITE_P(PhoneTallAndTablet, HomeOnScreen,
                         testing::Values(QSize(540, 960), QSize(540, 1200), QSize(768, 1024)));

TEST_F(Home, TheBackKeyClosesOneDialogAtATimeAndThenAsksBeforeLeaving)
{
    Boot();
    Tap(u"HOME_RECORDS"_s);
    // The five levels take one row, in English as in Japanese.
    const QList<QQuickItem*> charts = FindAll(u"gradeChart"_s);
    ASSERT_EQ(charts.size(), 5);
    EXPECT_TRUE(std::ranges::all_of(charts, [&](const QQuickItem* chart) { return chart->y() == charts[0]->y(); }));
    Tap(u"gradeChart"_s);
    // The grade's record lies over the play records, so the first press must close the upper one
    // and leave the lower one for the second press.
    for (const QString& top : {u"gradeRecord"_s, u"playRecords"_s}) {
        RunFor(0.4f);
        EXPECT_TRUE(IsVisible(top));
        PressBack();
        RunFor(0.4f);
        EXPECT_FALSE(IsVisible(top));
    }
    // With both dialogs gone, the next press reaches the home screen itself.
    PressBack();
    EXPECT_EQ(TextOf(u"confirmMessage"_s), u"Leave Tessaro?"_s);

    // A walk home closes the question too, and does not ask it again.
    PanelManager::Instance().GoToMainPanel();
    RunFor(1);
    EXPECT_FALSE(MainPanel::Instance().IsAnyDialogOpened());
}

TEST_F(Home, EveryOtherScreenIsOneTapAwayAndEachVisitCounts)
{
    QStringList visits;
    // Connected before the start, or the first showing of the home screen would be missed.
    Prepare = [&visits] {
        QObject::connect(
            &PanelManager::Instance(), &PanelManager::panelShown,
            [&visits](const QString& name, int openCount) { visits << u"%1 %2"_s.arg(name).arg(openCount); });
    };
    Boot();
    EXPECT_THAT(visits, ElementsAre(u"MainPanel 1"_s));
    for (const QString& name : {u"HOME_CARDS"_s, u"HOME_RECORDS"_s, u"HOME_BATTLE_RECORDS"_s, u"HOME_TOOLS"_s,
                                u"HOME_SETTINGS"_s, u"avatar"_s, u"shareApp"_s, u"INTRODUCTION"_s}) {
        Tap(name);
        RunFor(0.5f);
        const Panel* active = PanelManager::Instance().GetActivePanel();
        // Some of these ways lead to a panel of their own and others open a dialog over the home
        // screen; either counts as having arrived.
        EXPECT_TRUE(active != &MainPanel::Instance() || active->IsAnyDialogOpened()) << name.toStdString();
        PanelManager::Instance().GoToMainPanel();
        RunFor(0.8f);
    }
    // Dialogs are not reported as panels, and going home does not report MainPanel a second time.
    EXPECT_THAT(visits,
                ElementsAre(u"MainPanel 1"_s, u"CardViewerPanel 1"_s, u"SettingPanel 1"_s, u"CourseSelectPanel 1"_s));
}

TEST_F(Home, AWayOutOfReachIsDrawnInFullInkWithALockAndOpensNothing)
{
    Boot();
    Tap(u"HOME_TAB_MY_COURSES"_s);
    RunFor(0.5f);
    QQuickItem& battles = Find(u"HOME_BATTLE_RECORDS"_s);
    ASSERT_FALSE(battles.isEnabled()) << "My Course has no battles";
    EXPECT_TRUE(IsVisible(u"HOME_BATTLE_RECORDS/locked"_s));
    EXPECT_FALSE(IsVisible(u"HOME_RECORDS/locked"_s));
    // Its name and its icon, each a text.
    for (const QQuickItem* item : Items::Tree(battles)) {
        // The icon is drawn as a text too, so one check covers name and icon. The ratio 4.5 is the
        // accessibility guidelines' minimum for text of normal size.
        if (item->inherits("QQuickText") && item->isVisible()) {
            EXPECT_GE(contrast(item->property("color").value<QColor>(), Theme::card), 4.5)
                << item->property("text").toString().toStdString();
        }
    }
    // Aims at the place on the stage, as a finger on the locked button would.
    TapAt(CenterOf(u"HOME_BATTLE_RECORDS"_s));
    RunFor(0.5f);
    EXPECT_FALSE(MainPanel::Instance().IsAnyDialogOpened());

    // Back on the grades, the same button loses its lock and opens its dialog, so the lock belongs
    // to the tab.
    Tap(u"HOME_TAB_GRADES"_s);
    RunFor(0.5f);
    EXPECT_FALSE(IsVisible(u"HOME_BATTLE_RECORDS/locked"_s));
    Tap(u"HOME_BATTLE_RECORDS"_s);
    RunFor(0.5f);
    EXPECT_TRUE(MainPanel::Instance().IsAnyDialogOpened());
}

/// The fixed courses' captions are set alike: where they all fit on one line at one size no smaller than the small
/// text size, as they do in both languages, each stands on one line at that size.
void expectCaptionsAlike()
{
    OpenCourseList(Grade::Nine_N4);
    // The fontInfo property carries the size the text was really set in after fitting, which can
    // be smaller than the size asked for. It reaches C++ as a script value.
    const auto pixelSize = [](const QQuickItem& caption) {
        return caption.property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toInt();
    };
    const int size = pixelSize(Find(u"RANDOM_WRITING/buttonCaption"_s));
    EXPECT_GE(size, Theme::textSmall);
    for (const QString& key : {u"RANDOM_WRITING"_s, u"RANDOM_READING"_s, u"WEAK_LETTERS"_s}) {
        const QQuickItem& caption = Find(key + u"/buttonCaption"_s);
        EXPECT_EQ(caption.property("lineCount").toInt(), 1) << key.toStdString();
        EXPECT_EQ(pixelSize(caption), size) << key.toStdString();
        // Half a unit is left for rounding in the measured width.
        EXPECT_LE(caption.property("contentWidth").toReal(), caption.width() + 0.5) << key.toStdString();
    }
}

TEST_F(Home, TheFixedCoursesSetTheirCaptionsAlikeInJapanese)
{
    StartLanguage = Language::Jp;
    Boot();
    expectCaptionsAlike();
}

// English is the language the app starts in when StartLanguage is left alone.
TEST_F(Home, TheFixedCoursesSetTheirCaptionsAlikeInEnglish)
{
    Boot();
    expectCaptionsAlike();
}

TEST_F(Home, TheTabAndThePageAreRemembered)
{
    Boot();
    // A change of mind while the grades are still sliding out must not leave the screen empty.
    Tap(u"HOME_TAB_GENRES"_s);
    TapAt(CenterOf(u"HOME_TAB_GRADES"_s));
    RunFor(0.5f);
    EXPECT_TRUE(IsVisible(u"grade_Ten_N5"_s));

    Tap(u"HOME_TAB_GENRES"_s);
    Tap(u"nextPage"_s);
    Tap(u"nextPage"_s);
    Restart();
    // Both the tab and its third page must survive the restart, since nothing is tapped before
    // this check.
    EXPECT_EQ(TextOf(u"page"_s), u"3/3"_s);
    EXPECT_EQ(FindAll(u"subCaption"_s).size(), 2);
    EXPECT_FALSE(Find(u"nextPage"_s).isEnabled());
}

TEST_F(Home, MyCourseButtonsFollowTheirListAndShowTitlesAsTyped)
{
    Boot();
    Tap(u"HOME_TAB_MY_COURSES"_s);
    // Three kanji are too few for a course, so the first button must say what it lacks.
    for (const QChar kanji : u"一二三"_s)
        settings().AddKanjiToMyLibrary(kanji);
    addMyCourse({.CourseType = MyCourseType::FromMyLibrary});
    addMyCourse({.CourseType = MyCourseType::ByQuestionEntry,
                 .Title = u"<b>x</b>"_s,
                 .MyQuestionEntries = {MyQuestionEntry{}}});
    addMyCourse({.CourseType = MyCourseType::ByQuestionEntry});
    RunFor(0.5f);
    // Too few to play says how many it needs, in words; an empty one says so, after the untitled name.
    EXPECT_EQ(TextOf(u"myCourse_1/subCaption"_s), u"一二三 · 3 kanji · needs 5 to play"_s);
    EXPECT_EQ(TextOf(u"myCourse_2/caption"_s), u"2. My own questions"_s);
    EXPECT_EQ(TextOf(u"myCourse_2/subCaption"_s), u"<b>x</b> · 1 question · needs 5 to play"_s) << "as typed";
    EXPECT_EQ(TextOf(u"myCourse_3/subCaption"_s), u"Untitled · Empty"_s);
    // The emblem's colour tells the kind, wherever the course stands in the list.
    EXPECT_EQ(Find(u"myCourse_1/emblem"_s).property("color").value<QColor>(), Theme::green);
    EXPECT_EQ(Find(u"myCourse_2/emblem"_s).property("color").value<QColor>(), Theme::vermilion);
    EXPECT_EQ(Find(u"myCourse_3/emblem"_s).property("color").value<QColor>(), Theme::vermilion);

    // A page holds four courses, so the fifth opens a second page and the view moves there.
    addMyCourse();
    const MyCoursePtr fifth = addMyCourse();
    EXPECT_EQ(TextOf(u"page"_s), u"2/2"_s);
    // With four left there is a single page again, and the view must fall back to it instead of
    // staying on an empty second page.
    MyCourseParamManager::Instance().DeleteMyCourseParam(fifth);
    EXPECT_FALSE(IsVisible(u"page"_s)) << "one page takes no pager";
    EXPECT_TRUE(IsVisible(u"myCourse_4"_s));
}

TEST_F(Home, AFullListOfMyCoursesPagesToItsEndsAndTakesNoMore)
{
    Boot();
    Tap(u"HOME_TAB_MY_COURSES"_s);
    // Fills the list to its limit of 100, which makes 25 pages of four.
    for (int number = 1; number <= ParamTable::NUM_MAX_MY_COURSES; ++number)
        addMyCourse({.CourseType = MyCourseType::ByKanjiSelection, .Title = u"c%1"_s.arg(number)});
    RunFor(0.5f);
    // The list follows the course added last.
    EXPECT_EQ(TextOf(u"page"_s), u"25/25"_s);
    EXPECT_TRUE(TextOf(u"myCourse_100/subCaption"_s).startsWith(u"c100"_s));
    EXPECT_FALSE(Find(u"nextPage"_s).isEnabled());

    for (int page = 24; page >= 1; --page) {
        Tap(u"previousPage"_s);
        // Asserted, so that one missed page turn stops the test at once and does not fail on all
        // the pages after it.
        ASSERT_EQ(TextOf(u"page"_s), u"%1/25"_s.arg(page));
        // Page p begins with course 4p - 3: page 24 with 93 and page 1 with 1.
        ASSERT_TRUE(IsVisible(u"myCourse_%1"_s.arg(4 * page - 3))) << page;
    }
    RunFor(0.5f);
    EXPECT_FALSE(Find(u"previousPage"_s).isEnabled());
    EXPECT_FALSE(IsVisible(u"myCourse_5"_s));

    Tap(u"HOME_ADD_MY_COURSE"_s);
    // With the list full, the button names the limit and the dialog for a new course stays closed
    // even after the answer.
    EXPECT_TRUE(TextOf(u"confirmMessage"_s).contains(u"100"_s));
    Tap(u"confirmYes"_s);
    EXPECT_FALSE(IsVisible(u"MY_COURSE_BY_KANJI_SELECTION_TITLE"_s));

    // The last course moves one place up, and the home screen shows the page it is now on.
    Tap(u"nextPage"_s);
    // One tap has already led to page 2; these 23 more lead to page 25.
    for (int page = 2; page < 25; ++page)
        Tap(u"nextPage"_s);
    Tap(u"myCourse_100"_s);
    Tap(u"moveEarlier"_s);
    EXPECT_EQ(TextOf(u"placeNumber"_s), u"No. 99"_s);
    // The course is no longer the last, so it can be moved back again.
    EXPECT_TRUE(Find(u"moveLater"_s).isEnabled());
    PressBack();
    RunFor(0.5f);
    EXPECT_EQ(TextOf(u"page"_s), u"25/25"_s);
    // The number belongs to the place and the title to the course: c100 now stands at 99, which is
    // still on the last page with 97 to 100.
    EXPECT_TRUE(TextOf(u"myCourse_99/subCaption"_s).startsWith(u"c100"_s));

    Restart();
    EXPECT_EQ(TextOf(u"page"_s), u"25/25"_s);
    EXPECT_EQ(MyCourseParamManager::Instance().GetMaxMyCourseNo(), ParamTable::NUM_MAX_MY_COURSES);
}

TEST_F(Home, GradeButtonsFollowTheAssignmentAndTheLanguage)
{
    Boot();
    // This grade is absent until the school assignment is in use.
    EXPECT_FALSE(IsVisible(u"grade_Two"_s));
    UseSchoolGrades();
    EXPECT_EQ(TextOf(u"grade_Two/subCaption"_s), u"End of high school"_s);
    // The caption must change under the open screen; there is no restart in between.
    settings().SetValue(u"LANGUAGE"_s, u"JAPANESE"_s);
    EXPECT_EQ(TextOf(u"grade_Two/subCaption"_s), u"高校卒業"_s);
}

TEST_F(Home, TheGenreGuideComesInThreeRunsOnly)
{
    Boot();
    // The restart stands in the loop's step, so each pass is a new run of the app, and the fourth
    // is the first without the guide.
    for (int run = 1; run <= 4; ++run, Restart()) {
        Tap(u"INTRODUCTION"_s);
        Tap(u"back"_s);
        RunFor(0.6f);
        EXPECT_EQ(IsVisible(u"GUIDE_GENRE_COURSES"_s), run <= 3) << run;
    }
}

TEST_F(Records, TheOverviewGreetsANewDayOnceThereIsAGraph)
{
    Boot();
    // Each pass learns one kanji and ends the day. The check at its head shows that neither an
    // empty record nor a single day brings up the overview; the second day does.
    for (const QChar kanji : u"一二"_s) {
        EXPECT_FALSE(IsVisible(u"playRecords"_s));
        settings().SetKanjiWeakScore(kanji, false, 0);
        settings().UpdateNumMamorizedKanjiRecord(false);
        passDays(1);
        Restart();
    }
    EXPECT_TRUE(IsReachable(Find(u"dailyBonus"_s))) << "the records wait for the day's banner";
    EXPECT_FALSE(IsVisible(u"playRecords"_s));
    // Tapping the banner away lets the waiting overview come up.
    Tap(u"dailyBonus"_s);
    RunFor(1);
    EXPECT_EQ(TextOf(u"writingGraph/latestValue"_s), u"2"_s);
    // The scores were recorded for writing, so there is no graph for reading.
    EXPECT_FALSE(IsVisible(u"readingGraph"_s));
    EXPECT_TRUE(IsVisible(u"bestRun"_s));
    // A second start on the same day does not greet again.
    Restart();
    EXPECT_FALSE(IsVisible(u"playRecords"_s));
}

TEST_F(Records, TheNewBestMarkStandsClearOfTheTextsOfItsTile)
{
    Boot();
    // A short number and a very long one, since the long one reaches furthest towards the mark.
    for (const int days : {5, 99999}) {
        settings().SetContinuousPlayDays(days);
        Tap(u"HOME_RECORDS"_s);
        RunFor(0.5f);
        QQuickItem& tile = Find(u"RECORD_LONGEST_RUN"_s);
        QQuickItem& mark = Find(u"RECORD_LONGEST_RUN/bestRun"_s);
        const QRectF markRect = Items::StageRect(mark);
        EXPECT_TRUE(Items::StageRect(tile).contains(markRect)) << days;
        for (QQuickItem* item : Items::Tree(tile)) {
            // The mark's own texts naturally overlap it and are left out, as are hidden ones.
            if (!item->inherits("QQuickText") || !item->isVisible() || mark.isAncestorOf(item))
                continue;
            // What counts is the width of the letters, not of the item, whose empty part may lie
            // under the mark.
            const qreal width = item->property("contentWidth").toReal();
            const QRectF letters = item->mapRectToScene(QRectF(0, 0, width, item->height()));
            EXPECT_FALSE(letters.intersects(markRect))
                << days << " " << item->property("text").toString().toStdString();
        }
        PressBack();
        RunFor(0.5f);
    }
}

TEST_F(Records, OnATabletTheListsComeToRestWithNoRowCutAtTheTop)
{
    Options.Engine.ScreenPixels = {768, 1024};
    Boot();
    // Whatever a drag leaves, a list rests at a row's start, and at its end the last row ends at its foot.
    const auto expectRowsWhole = [](const QString& name, qreal pitch, qreal spacing) {
        QQuickItem& list = Find(name);
        const QPointF middle = CenterOf(name);
        // Two drags of uneven length, one far past the end and one back from there, so the list
        // comes to rest in the middle, at its end and after turning round.
        for (const qreal distance : {-130.0, -75.0, -2000.0, 190.0}) {
            Drag(middle, middle + QPointF(0, distance / 2), 0.5f);
            RunFor(1.5f);
            // A Qt list can shift its origin as rows come and go, so the offset is taken from
            // there and not from zero.
            const qreal offset = list.property("contentY").toReal() - list.property("originY").toReal();
            // std::remainder measures to the nearest multiple. With a pitch of 146, an offset of
            // 291.8 gives -0.2, where a plain modulo would give 145.8 and fail a list that rests
            // correctly.
            EXPECT_NEAR(std::remainder(offset, pitch), 0, 0.5) << name.toStdString() << " after " << distance;
        }
        // Rows in sight take a whole number of pitches less one spacing. When the height fits
        // that, a list resting at its end also starts on a whole row.
        EXPECT_NEAR(std::remainder(list.height() + spacing, pitch), 0, 0.5) << name.toStdString();
    };
    for (const Genre genre : {Genre::Business, Genre::Puns, Genre::HyakuninIsshu})
        settings().SetBattleRecord(WideButton::GetCourseForGenre(genre), {.WinCount = 1}, false);
    Tap(u"HOME_TAB_GENRES"_s);
    Tap(u"HOME_BATTLE_RECORDS"_s);
    RunFor(0.5f);
    expectRowsWhole(u"battleRecords"_s, Find(u"battleRecord"_s).height() + 14, 14);
    PressBack();
    RunFor(0.5f);

    Tap(u"HOME_RECORDS"_s);
    Tap(u"gradeChart"_s);
    RunFor(1);
    expectRowsWhole(u"kanjiGrid"_s, 146, 0);
    // Closes the grade's record and then the play records under it.
    for (int dialog = 0; dialog < 2; ++dialog) {
        PressBack();
        RunFor(0.5f);
    }

    // The courses scroll sideways, in columns, and the first in sight is whole.
    OpenCourseList(Grade::Six_N1);
    QQuickItem& grid = Find(u"courseGrid"_s);
    const QPointF middle = CenterOf(u"courseGrid"_s);
    const qreal column = grid.property("cellWidth").toReal();
    for (const qreal distance : {-300.0, -90.0, 140.0}) {
        Drag(middle, middle + QPointF(distance, 0), 0.5f);
        RunFor(1.5f);
        // At its start the grid rests at minus its left margin, so adding the margin makes that
        // position zero.
        const qreal offset = grid.property("contentX").toReal() - grid.property("originX").toReal() +
                             grid.property("leftMargin").toReal();
        EXPECT_NEAR(std::remainder(offset, column), 0, 0.5) << "after " << distance;
    }
}

TEST_F(Records, BattlesOfEveryGradeAndGenreAreCounted)
{
    Boot();
    const BattleRecord record{.WinCount = 3, .LossCount = 2};
    settings().SetBattleRecord(CourseParam{.Classification = Classification::ByGrade}, record, false);
    // With the grade above this makes four records of 3 wins and 2 losses, 4 × 5 = 20 battles.
    for (const Genre genre : {Genre::Business, Genre::FourWordPuzzle2, Genre::HyakuninIsshu})
        settings().SetBattleRecord(WideButton::GetCourseForGenre(genre), record, false);
    Tap(u"HOME_RECORDS"_s);
    EXPECT_EQ(TextOf(u"RECORD_BATTLES_FOUGHT/count"_s), u"20"_s);
}

TEST_F(Records, DamagedNumbersReadAsAbsentAndEarningsStartAfresh)
{
    Boot();
    const QString grade = ParamTable::GradeToKey(Grade::Ten_N5);
    // The values are stored as raw text: two negative numbers, one beyond a 32-bit integer and one
    // that is no number at all.
    for (const auto& [key, value] : {std::pair{u"P_1_COINS"_s, u"-999999"_s},
                                     {grade + u"_WIN_RECORD"_s, u"-3"_s},
                                     {grade + u"_LOSS_RECORD"_s, u"4000000000"_s},
                                     {u"CONTINUOUS_PLAY_DAYS"_s, u"x"_s}})
        settings().SetValue(key, value);
    Restart();
    EXPECT_EQ(TextOf(u"coins"_s), u"0"_s);
    // The damage to the coins is reported in the log as well as read as zero.
    EXPECT_TRUE(Logged.Has(u"P_1_COINS is damaged"_s));
    Tap(u"HOME_RECORDS"_s);
    EXPECT_EQ(TextOf(u"RECORD_BATTLES_FOUGHT/count"_s), u"0"_s);
    PressBack();

    StartCourse(GradeCourse(Grade::Ten_N5, u"一"_s));
    AnswerAll();
    FinishCourse();
    RunFor(1);
    // The earnings count up from zero and not from the damaged value.
    EXPECT_EQ(TextOf(u"coins"_s), u"50"_s);
}

TEST(LineGraph, ScalesToWholeSteps)
{
    // The view reaches beyond the values on both sides, but the grid lines stay between them: 200
    // and 350 lie inside the view of 190 to 360 and are left out, as no value reaches them.
    const LineGraph::Scale near = LineGraph::GetViewYRange(230, 310);
    EXPECT_EQ(std::pair(near.Low, near.High), std::pair(190, 360));
    EXPECT_THAT(near.GridValues, ElementsAre(250, 300));
    // The wider range takes steps of 150 instead of 50, and a flat line at zero has no grid lines.
    EXPECT_THAT(LineGraph::GetViewYRange(20, 780).GridValues, ElementsAre(50, 200, 350, 500, 650));
    EXPECT_THAT(LineGraph::GetViewYRange(0, 0).GridValues, ElementsAre());
}

} // namespace
