/*
 * Lists the player's battle results, one row for each course. Open fills `courses` from the
 * current classification, Rows turns each course into a map for the view, and a row's index leads
 * back to its course when its ranking is opened.
 */
#include "menus/records/BattleRecordDialog.h"

#include "core/cloud/AnalyticsManager.h"
#include "core/media/SpriteManager.h"
#include "core/settings/SettingManager.h"
#include "menus/home/WideButton.h"
#include "ui/leaderboard/LeaderBoardDialog.h"

namespace {

// A shorter streak leaves its text empty.
constexpr int SHORTEST_STREAK = 2;

QVariantMap describe(const CourseParam& course)
{
    const bool isGrade = course.Classification == Classification::ByGrade;
    const BattleRecord record = SettingManager::Instance().GetBattleRecord(course);
    const bool hasStreak = record.MaxContinuousWinCount >= SHORTEST_STREAK;
    // A row is named either by a grade's caption or by a genre's key; the other of the two stays
    // empty.
    return {{u"gradeCaption"_s, isGrade ? SpriteManager::GetGradeCaptionSprite(course.Grade) : QUrl()},
            {u"genreKey"_s, isGrade ? QString() : ParamTable::GenreToKey(course.Genre)},
            {u"winLoss"_s, record.GetWinLossString()},
            {u"streak"_s, hasStreak ? record.GetMaxContinuousWinString() : QString()},
            {u"rankIcon"_s, SpriteManager::GetRankIconSprite(record.GetRank())}};
}

} // namespace

void BattleRecordDialog::Open()
{
    // Open can run many times on the same object, and the classification may have changed since,
    // so the list is built anew.
    courses.clear();
    if (SettingManager::Instance().GetCurrentClassification() == Classification::ByGrade) {
        for (const Grade grade : ParamTable::GetGrades())
            courses.append({.Classification = Classification::ByGrade, .Grade = grade});
    } else {
        for (const Genre genre : WideButton::GetGenres())
            courses.append({.Classification = Classification::ByGenre, .Genre = genre});
    }
    emit changed();
    Dialog::Open();
    AnalyticsManager::Instance().RecordDialogOpen(u"BattleRecordDialog"_s);
}

QVariantList BattleRecordDialog::Rows() const
{
    QVariantList rows;
    // Records are looked up on each read and not stored with the courses, so `changed` is enough
    // to bring in new results.
    std::ranges::transform(courses, std::back_inserter(rows), describe);
    return rows;
}

void BattleRecordDialog::OnRankingButtonClicked(int row)
{
    // value gives a default course for a row outside the list, where operator[] would require a
    // valid index.
    LeaderBoardDialog::Instance().OpenFor(courses.value(row), LeaderBoardRecordType::BattleRecord);
}
