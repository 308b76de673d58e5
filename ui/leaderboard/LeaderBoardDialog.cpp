/*
 * Gets the ranking of one course from the cloud store and turns it into rows for the view. Setup
 * picks the course and the kind of record and must come before Open, which loads nothing until the
 * player has agreed to share. For the chosen period, reloadEntries uses a stored answer or sends a
 * query. Both ways end in refreshEntries, which rebuilds the rows, the player's own rank and the
 * notice together.
 */
#include "ui/leaderboard/LeaderBoardDialog.h"

#include "core/MenuStringManager.h"
#include "core/avatar/AvatarPartManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/cloud/CloudDocumentStoreManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Calendar.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/leaderboard/LeaderBoardEntryDisplay.h"

void LeaderBoardDialog::Setup(const CourseParam& course, LeaderBoardRecordType type)
{
    courseParam = course;
    recordType = type;
    isEntirePeriod = false;
    // The answers are keyed by the period alone, so those of the former course or record type
    // would pass for this one's.
    answers.clear();
    if (course.Classification == Classification::ByGenre)
        categoryKey = ParamTable::GenreToKey(course.Genre);
    else if (course.Classification == Classification::ByGrade)
        categoryKey = ParamTable::GradeToKey(course.Grade);
    emit changed();
}

void LeaderBoardDialog::Open()
{
    if (SettingManager::Instance().GetIsAgreedToShareLeaderBoardInfo()) {
        AnalyticsManager::Instance().RecordLeaderBoardOpen(recordType);
        loadAndOpen();
        return;
    }
    ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
    confirm.ConfirmDialog.SetTermsOfServiceAndPrivacyPolicy(u"UI_RANKINGS_TERMS_TITLE"_s);
    confirm.Ask(UiText(u"LEADER_BOARD_INFO_SHARE_CONFIRMATION"_s), {});
    // A yes stores the consent and uploads the player's records first. The board opens from the
    // closed handler, once the question is gone. A no sets no such handler here, so the board
    // stays shut.
    confirm.ConfirmDialog.OnYesSelectedHandler = [this, &confirm] {
        SettingManager::Instance().SetIsAgreedToShareLeaderBoardInfo();
        CloudDocumentStoreManager::Instance().UploadAllLeaderBoardInfo();
        confirm.ConfirmDialog.OnDialogClosedHandler = [this] { loadAndOpen(); };
    };
}

void LeaderBoardDialog::loadAndOpen()
{
    // Before the base Open, so that the dialog comes up with stored rows or the loading notice and
    // not with the rows of an earlier course.
    reloadEntries();
    Dialog::Open();
}

void LeaderBoardDialog::SetTargetPeriod(bool entirePeriod)
{
    Set(isEntirePeriod, entirePeriod);
    reloadEntries();
}

void LeaderBoardDialog::reloadEntries()
{
    const QString noData = u"LEADER_BOARD_NO_DATA"_s;
    // An answer without entries is stored too, so an empty board counts as known and is not asked
    // for again.
    if (answers.contains(isEntirePeriod)) {
        refreshEntries(answers[isEntirePeriod], noData);
        return;
    }
    refreshEntries({}, u"LEADER_BOARD_LOADING"_s);
    // After refreshEntries, which sets the flag to false itself.
    Set(isLoading, true);

    // The store drops an answer that a later query has overtaken; a switch back to a stored period makes no query.
    CloudDocumentStoreManager& store = CloudDocumentStoreManager::Instance();
    // The period is captured by value, as the player may switch while the query runs. With this
    // month stored and the whole season still loading, a switch back shows the month; the season's
    // answer is then stored under true but not shown.
    store.OnLeaderBoardEntriesAcquired = [this, noData, period = isEntirePeriod](const std::optional<Entries>& entries,
                                                                                 bool isNotIndexed) {
        // A failed query or a missing index stores nothing, so the next reload for this period
        // asks again.
        if (entries && !isNotIndexed)
            answers[period] = *entries;
        // With nothing stored, value() gives an empty list, and the notice tells why.
        if (period == isEntirePeriod)
            refreshEntries(answers.value(period), isNotIndexed ? u"LEADER_BOARD_NOT_READY"_s
                                                  : entries    ? noData
                                                               : u"LEADER_BOARD_FAILED"_s);
    };
    const QDate today = Calendar::Instance().Today();
    // From the first to the last second of the current month: for 10 February 2024, from the start
    // of 1 February to 23:59:59 on the 29th.
    const QDateTime monthStart = QDate(today.year(), today.month(), 1).startOfDay();
    store.GetTopLeaderBoardEntries(courseParam, recordType, isEntirePeriod, monthStart,
                                   monthStart.addMonths(1).addSecs(-1));
}

void LeaderBoardDialog::refreshEntries(const Entries& entries, const QString& noticeKeyIfEmpty)
{
    rows.clear();
    myRankNo.reset();
    for (const LeaderBoardEntry& entry : entries) {
        // The rank is the place in the list, so the entries must arrive best first. Two equal
        // results still get different ranks.
        const int rankNo = static_cast<int>(rows.size()) + 1;
        rows.append(QVariant::fromValue(LeaderBoardEntryDisplay::Setup(rankNo, entry, recordType)));
        if (entry.IsMyself)
            myRankNo = rankNo;
    }
    // A player missing from a board that has entries gets an extra last row without a rank. An
    // empty board shows just the notice.
    if (!entries.isEmpty() && !myRankNo)
        rows.append(QVariant::fromValue(LeaderBoardEntryDisplay::Setup(std::nullopt, myEntry(), recordType)));
    isLoading = false;
    noticeKey = entries.isEmpty() ? noticeKeyIfEmpty : QString();
    emit rowsChanged();
    emit changed();
}

LeaderBoardEntry LeaderBoardDialog::myEntry() const
{
    const SettingManager& settings = SettingManager::Instance();
    const AvatarPartManager& avatar = AvatarPartManager::Instance();
    const BattleRecord record = settings.GetBattleRecord(courseParam);
    return {.PlayerName = settings.GetActivePlayerName(),
            .Rate = record.Rate,
            .NumWroteKanji = settings.GetNumWroteKanji(courseParam.Grade),
            .Rank = record.GetRank(),
            .AvatarParts = AvatarPartManager::SerializeAvatarParts(avatar.GetActiveAvatarPartTypes()),
            .AvatarColors = AvatarPartManager::SerializeAvatarColors(avatar.GetActiveAvatarPartColors()),
            .IsMyself = true};
}

void LeaderBoardDialog::OnHelpButtonClicked() const
{
    ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(
        isBattle() ? UiText(u"BATTLE_LEADERBOARD_EXPLANATION"_s, LeaderBoardDocuments::LOWEST_RATE)
                   : UiText(u"TRAINING_LEADERBOARD_EXPLANATION"_s, LeaderBoardDocuments::LOWEST_NUM_WROTE_KANJI));
}

QString LeaderBoardDialog::TitleText() const
{
    // The two words are joined without a gap except in English.
    const bool spacesWords = MenuStringManager::Instance().GetMenuLanguage() == Language::En;
    return UiText(isBattle() ? u"BATTLE"_s : u"TRAINING_VOLUME"_s) + (spacesWords ? u" "_s : QString()) +
           UiText(u"RANKING"_s);
}

QString LeaderBoardDialog::MyRankingText() const
{
    // Empty while a query runs as well, since refreshEntries clears the rank before the loading
    // notice shows.
    return myRankNo ? UiText(u"YOUR_RANK_IS"_s) + QString::number(*myRankNo) + UiText(u"RANK_POSTFIX"_s) : QString();
}
