/*
 * Carries a battle request from the home screen to the quiz screen. The request is stored first,
 * and everything after works from the stored copy, so a replay enters at
 * StartOnlineBattleWithLastParameters. That opens the connection, and startIfConnected is then
 * polled until it either hands the course to the matchmaker and the quiz screen or runs out of
 * tries and calls giveUp.
 */
#include "menus/home/BattleStarter.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/settings/SettingManager.h"
#include "menus/home/MainPanel.h"
#include "play/battle/BattleRoomManager.h"
#include "play/quiz/QuestionPanel.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/dialogs/MessageBoxDialog.h"

namespace {

constexpr float RETRY_INTERVAL = 0.5f;
constexpr int MAX_RETRY_COUNT = 25;

/// Players of both school tables meet in one room, so the newer table serves them all.
QStringList drawLetters(const CourseParam& course)
{
    if (course.Classification != Classification::ByGrade)
        return {};
    KanjiGradeManager& grades = KanjiGradeManager::Instance();
    // The assignment is a setting of the shared manager, switched just for the draw. It must be
    // put back before any return, or the player would be left on the other table. Jlpt is not a
    // school table and draws from its own grades.
    const KanjiAssignment own = grades.GetKanjiAssigment();
    if (own != KanjiAssignment::Jlpt)
        grades.SetKanjiAssigment(KanjiAssignment::Post2020);
    QStringList letters = grades.GetRandomLettersInGrade(course.Grade, ParamTable::NumOnlineBattleQuestions);
    grades.SetKanjiAssigment(own);
    return letters;
}

} // namespace

BattleStarter::BattleStarter() : connecting(new MessageBoxDialog(this)) {}

void BattleStarter::StartOnlineBattle(const CourseParam& course, const QString& keyword)
{
    // Built afresh from the named fields, so nothing else in `course`, such as its letters, is
    // carried into a replay.
    lastCourse = {.Classification = course.Classification,
                  .Grade = course.Grade,
                  .Genre = course.Genre,
                  .Type =
                      keyword.isEmpty() ? ParamTable::COURSE_TYPE_ONLINE_BATTLE : ParamTable::COURSE_TYPE_FRIEND_BATTLE,
                  .MyCourseParam = course.MyCourseParam};
    lastKeyword = keyword;
    StartOnlineBattleWithLastParameters();
}

void BattleStarter::StartOnlineBattleWithLastParameters()
{
    MainPanel& home = MainPanel::Instance();
    // A version that fails the check ends the attempt before anything is connected or saved, and
    // the home buttons are given back.
    if (!home.CheckAppVersion()) {
        home.EnableAllButtons();
        return;
    }
    home.PrepareForCourse();
    SettingManager::Instance().SaveLastPlayedCourse(lastCourse.Classification, lastCourse.Grade, lastCourse.Genre, 0,
                                                    lastCourse.Type);
    Matchmaker& matchmaker = BattleRoomManager::Instance().Matchmaking();
    matchmaker.StartConnection();
    // The count is still that of the previous attempt, so without this a replay could give up
    // early.
    retryCount = 0;
    if (!matchmaker.IsConnectedToServer())
        connecting->Open(u"CONNECTING_TO_SERVER"_s, {}, {});
    // The first try is made at once, so a connection that already stands starts the battle without
    // a timer.
    if (startIfConnected())
        Repeat(u"startIfConnected"_s, RETRY_INTERVAL, [this] { return startIfConnected(); });
}

bool BattleStarter::startIfConnected()
{
    Matchmaker& matchmaker = BattleRoomManager::Instance().Matchmaking();
    if (!matchmaker.IsConnectedToServer()) {
        // The count is compared before it grows, so 0 to 25 give 26 further tries and the 27th
        // call gives up, after roughly 13 seconds at half a second each.
        if (retryCount++ <= MAX_RETRY_COUNT)
            return true;
        giveUp();
        return false;
    }
    connecting->Close();

    // A copy takes the letters, so that `lastCourse` stays without them and each start draws anew.
    CourseParam course = lastCourse;
    course.QuestionLetters = drawLetters(course);
    matchmaker.SetCourseParamToJoin(course);
    matchmaker.SetRoomKeywordToJoin(lastKeyword);
    // Without the My Course one can only visit a friend who has it.
    matchmaker.SetCanCreateRoom(course.Classification != Classification::MyCourse || course.MyCourseParam);
    AnalyticsManager::Instance().RecordOnlineBattle(course.Classification, course.Grade, course.Genre,
                                                    matchmaker.IsFriendBattle());
    // The matchmaker already has its course, keyword and right to create a room by now, as the
    // quiz screen finds the room once started.
    QuestionPanel::Instance().SetCourseParam(course, false);
    QuestionPanel::Instance().StartCourse();
    return false;
}

void BattleStarter::giveUp()
{
    BattleRoomManager::Instance().Matchmaking().StopConnection();
    MainPanel::Instance().EnableAllButtons();
    const auto explain = [] {
        ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(u"CONNECTION_ERROR"_s));
    };
    // While the waiting box is open, the error is left to its closing handler, which must be set
    // before Close. Without an open box there is no closing to wait for, so the error is shown
    // directly.
    if (connecting->IsOpen) {
        connecting->OnDialogClosedHandler = explain;
        connecting->Close();
    } else {
        explain();
    }
}
