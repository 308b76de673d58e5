/*
 * Closes a battle: shows the totals, books the result and runs the rewards one after another.
 * After the last question, OpenBattleResultDialog leads to settle, which fixes the result, and
 * closing the dialog starts GrantRewards; a walkover goes through BookWalkover instead. The
 * rewards are a chain of callbacks, from coins to the friend bonus to the rank message, and they
 * read the result, so it must be set before they start.
 */
#include "play/battle/sequence/BattleEnding.h"

#include "core/cloud/AnalyticsManager.h"
#include "core/media/BgmManager.h"
#include "core/settings/SettingManager.h"
#include "play/battle/BattleRoomManager.h"
#include "play/battle/result/BattleLedger.h"
#include "play/quiz/QuestionPanel.h"

using enum BattleRecord::Result;

namespace {
constexpr int NUM_MIN_BATTLE_QUESTIONS_TO_PLAY = 3;
} // namespace

// The rank has to be read before a booking can change it. It is read through room, so room must
// stay declared ahead of rankBeforePlaying in the class.
BattleEnding::BattleEnding(QObject* parent, QuestionPanel& questionPanel)
    : SceneObject(parent), panel(questionPanel), room(BattleRoomManager::Instance()),
      rankBeforePlaying(room.GetMe().Record.GetRank())
{
}

void BattleEnding::OpenBattleResultDialog()
{
    // Until the totals are booked, leaving the game still counts as leaving the battle.
    BattleLedger::ReserveLoss(panel.GetCourseParam(), room.GetOpponent().Record.Rate);
    dialog->Setup(panel.GetCourseParam(), room.GetMe(), room.GetOpponent(), resultRows());
    followScores =
        connect(&room.Race(), &StrokeRace::scoresUpdated, this, [this] { dialog->UpdateScores(resultRows()); });
    // settle has to run before ShowVerdict, since it computes result.
    connect(dialog, &BattleResultDialog::rowsCounted, this, [this] {
        settle();
        dialog->ShowVerdict(result);
    });
    dialog->OnDialogClosedHandler = [this] {
        // Does nothing if the rows had counted up; if the player closes early, it sets the result
        // that the coins depend on.
        settle();
        GrantRewards();
    };
    dialog->Open();
    BgmManager::Instance().PlayBgm(Bgm::GameEnding);
}

void BattleEnding::settle()
{
    if (std::exchange(isSettled, true))
        return;
    // Scores announced after this no longer change the rows, so they stay in agreement with the
    // verdict computed from the same totals.
    disconnect(followScores);
    dialog->UpdateScores(resultRows());
    result = BattleLedger::ResultOf(room.Race().GetTotalScore(MY_SIDE), room.Race().GetTotalScore(OPPONENTS_SIDE));
    BattleLedger::ReleaseLoss();
    BattleLedger::Book(panel.GetCourseParam(), result, room.GetOpponent().Record.Rate,
                       room.Matchmaking().IsFriendBattle());
    logResult();
}

QList<BattleResultDialog::Row> BattleEnding::resultRows() const
{
    QList<BattleResultDialog::Row> rows;
    for (int questionNo = 1; questionNo <= panel.Cycle->CurrentQuestionNo; ++questionNo) {
        const QString sentence = room.Questions().GetOnlineQuestionEntries(questionNo).value(0).ConvertedQuestionString;
        rows.append({QuestionText::ExtractQuestionKanji(sentence, 0), room.Race().GetKakuScore(MY_SIDE, questionNo),
                     room.Race().GetKakuScore(OPPONENTS_SIDE, questionNo)});
    }
    return rows;
}

void BattleEnding::logResult() const
{
    const CourseParam& course = panel.GetCourseParam();
    const StrokeRace& race = room.Race();
    const bool isBd = room.GetIsBdMode();
    const bool isFriendBattle = room.Matchmaking().IsFriendBattle();
    const int myRate = room.GetMe().Record.Rate;
    const int opRate = room.GetOpponent().Record.Rate;
    SettingManager::Instance().RecordBattleResult(course, result, race.GetTotalScore(MY_SIDE), isBd, isFriendBattle);

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.RecordBattleResult(myRate, opRate,
                                 result == WON    ? u"WON"_s
                                 : result == LOST ? u"LOST"_s
                                                  : u"TIED"_s,
                                 isBd);
    // Here a tie counts with the wins, unlike the text above, which tells three results apart.
    analytics.RecordOnlineBattleResult(course.Classification, course.Grade, course.Genre, isBd, isFriendBattle,
                                       result != LOST, myRate, opRate, race.GetAverageInitialDelay(MY_SIDE),
                                       race.GetAverageInitialDelay(OPPONENTS_SIDE));
}

void BattleEnding::BookWalkover()
{
    isWalkover = true;
    result = WON;
    BattleLedger::ReleaseLoss();
    // A walkover at question 3 is booked, one at question 2 is not. The result is WON either way,
    // so the coins are those of a win.
    if (panel.Cycle->CurrentQuestionNo >= NUM_MIN_BATTLE_QUESTIONS_TO_PLAY)
        BattleLedger::Book(panel.GetCourseParam(), WON, room.GetOpponent().Record.Rate,
                           room.Matchmaking().IsFriendBattle());
}

void BattleEnding::GrantRewards()
{
    emit rewardsStarted();
    panel.Ending->GrantCoins(panel.Cycle->Records.GetBattleCoins(result), [this] { grantFriendBattleBonus(); });
}

void BattleEnding::grantFriendBattleBonus()
{
    SettingManager& settings = SettingManager::Instance();
    int bonus = 0;
    if (room.Matchmaking().IsFriendBattle()) {
        settings.IncrementNumFriendBattles();
        // The count is raised before it is read, so the first friend battle reads 1 and earns the
        // bonus.
        bonus = settings.GetNumFriendBattles() == 1 ? ParamTable::NUM_COIN_FOR_FRIEND_BATTLE : 0;
    }
    // Called with 0 as well, because its callback carries the chain on.
    panel.Ending->GrantCoins(
        bonus, [this] { announceRankAndFinish(); }, AchievementMessage::Type::COIN_FOR_FRIEND_BATTLE_BONUS);
}

void BattleEnding::announceRankAndFinish()
{
    const Handler finish = [this] { panel.Ending->AskForReviewAndFinish(result == WON); };
    const Rank rank = room.GetMe().Record.GetRank();
    // A rank-up is announced after a walkover too and then ends through finish; a walkover without
    // one just hides the panel, with no request for a review.
    if (BattleRecord::IsRankUp(rankBeforePlaying, rank))
        panel.Ending->ShowRankUpMessage(rank, finish);
    else if (isWalkover)
        panel.HidePanel();
    else
        finish();
}
