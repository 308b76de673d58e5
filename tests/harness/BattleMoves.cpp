/*
 * Plays battles from the home screen through to the result, by taps on named buttons, text in the
 * keyword field and strokes in the current letter frame. The start functions leave the game
 * wherever the battle begins; WriteUntil then carries it on, and FinishBattle expects the result
 * to be showing. Progress is read straight from the question panel and its cycle, while the record
 * comes from the settings under the same course that the start functions open by grade.
 */
#include "tests/harness/BattleMoves.h"

#include "core/settings/SettingManager.h"
#include "menus/home/MainPanel.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/MyCourseMoves.h"
#include "tests/harness/Player.h"
#include "tests/support/EngineTest.h"
#include "ui/panels/PanelManager.h"

namespace Player {

void UseShortBattles(Configuration& config, const QString& letters, int numQuestions)
{
    config.IsReleaseMode = false;
    config.IsQuickMode = true;
    // Empty letters switch the overwriting off. Otherwise the letters set the length as well:
    // three letters make three questions, whatever numQuestions says.
    config.IsOverwriteQuestionLetterMode = !letters.isEmpty();
    config.OverwriteQuestionLetters = letters;
    config.NumOnlineQuestionToOverwrite = letters.isEmpty() ? numQuestions : static_cast<int>(letters.size());
}

void StartRandomBattle()
{
    const SettingManager& settings = SettingManager::Instance();
    // Read ahead of the taps, because either flag means that a notice has to be confirmed before
    // the battle starts.
    const bool getsNotice = settings.GetIsFirstBattlePlayFlag() || settings.GetInBattleFlag();
    OpenGrade(BattleCourse().Grade);
    Tap(u"ONLINE_BATTLE"_s);
    if (getsNotice)
        Tap(u"confirmYes"_s);
}

void StartFriendBattle(const QString& keyword)
{
    OpenGrade(BattleCourse().Grade);
    Tap(u"FRIEND_BATTLE"_s);
    Fill(u"keywordField"_s, keyword);
    Tap(u"FRIEND_BATTLE_START"_s);
}

void StartMyCourseFriendBattle(const QString& keyword, bool hasCourse)
{
    if (hasCourse) {
        OpenMyCourse(1);
        Tap(u"myCourseHub/FRIEND_BATTLE"_s);
    } else {
        Tap(u"HOME_TAB_MY_COURSES"_s);
        Tap(u"myCourseFriendBattle"_s);
    }
    Fill(u"keywordField"_s, keyword);
    Tap(u"FRIEND_BATTLE_START"_s);
}

void WriteUntil(const std::function<bool()>& isDone, float speed)
{
    constexpr float LONGEST_BATTLE = 600;
    const auto writeOn = [&] {
        // Fetched anew at each poll, since the question, and its frame with it, can change between
        // strokes.
        const LetterFrame* frame = QuestionPanel::Instance().Cycle->GetCurrentMyLetterFrame();
        if (isDone())
            return true;
        if (frame && frame->IsDrawingEnabled && !frame->GetLetterPathChecker().HasFinishedAllStrokes())
            WriteStroke(*frame, NextStroke(*frame), speed);
        // A stroke does not end the wait. The next poll asks isDone again before it writes
        // another, so at most one stroke is written between two checks.
        return false;
    };
    if (!RunUntil(writeOn, LONGEST_BATTLE))
        throw std::runtime_error("The battle is stuck at question " + std::to_string(CurrentQuestionNo()));
}

bool IsBattleResultOpen()
{
    const Dialog* top = QuestionPanel::Instance().TopDialog();
    // The type is compared by its class name, and no open dialog counts as no result.
    return top && top->inherits("BattleResultDialog");
}

void FinishBattle(const QString& button)
{
    Tap(u"battleResultOk"_s);
    // The button appears after the rewards have played, so its visibility marks their end.
    if (!RunUntil([&] { return IsVisible(button); }))
        throw std::runtime_error("The battle's rewards do not end");
    Tap(button);
}

bool IsBackHome()
{
    const MainPanel& home = MainPanel::Instance();
    return PanelManager::Instance().GetActivePanel() == &home && !home.IsAnyDialogOpened();
}

CourseParam BattleCourse()
{
    return {.Classification = Classification::ByGrade, .Grade = Grade::Ten_N5};
}

BattleRecord MyBattleRecord()
{
    return SettingManager::Instance().GetBattleRecord(BattleCourse());
}

int CurrentQuestionNo()
{
    return QuestionPanel::Instance().Cycle->CurrentQuestionNo;
}

int CountOpponentsInk()
{
    int points = 0;
    for (LetterFrame* frame : QuestionPanel::Instance().Cycle->findChildren<LetterFrame*>()) {
        // The cycle holds frames of several drawers; without this test the player's own ink would
        // be counted too.
        if (frame->GetDrawerType() != DrawerType::Opponent)
            continue;
        for (const DrawnSegment& segment : frame->GetPathDrawer().GetDrawnPaths())
            points += segment.GetNumPoints();
    }
    return points;
}

} // namespace Player
