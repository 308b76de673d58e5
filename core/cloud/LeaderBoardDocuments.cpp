/*
 * Keeps the player's records and profile in one document a season and reads the top rows of a
 * course back. Every upload asks `mayUpload` first, and that takes the document down if the player
 * may not be listed. Records are merged straight away and then ask for a profile upload, which
 * waits on `timer` and is tied to a flag in `SettingManager`. Answers arrive later, so
 * `latestQuery` and `deletions` tell those that still count from those overtaken by a newer query
 * or a withdrawal.
 */
#include "core/cloud/LeaderBoardDocuments.h"

#include "core/avatar/AvatarPartManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudDocuments.h"
#include "core/cloud/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"

namespace {

// The name of the waiting call on `timer`. Scheduling, cancelling and asking whether it waits must
// all use this one.
const QString UPLOAD_PLAYER_INFO = u"uploadLeaderBoardPlayerInfoBody"_s;

// A record's fields are named by its course's key and these.
const QString NUM_KANJI = u"_NumKanji"_s;
const QString TRAINING_DATE = u"_T_Date"_s;
const QString RATE = u"_Rate"_s;
const QString RANK = u"_Rank"_s;
const QString BATTLE_DATE = u"_B_Date"_s;

// Asked anew each time, because the season can change while the game runs, and asking is also what
// marks the profile as modified then. "Season01" gives "LeaderBoard_Season01".
QString seasonCollection()
{
    return u"LeaderBoard_"_s + RemoteConfigManager::Instance().GetCurrentSeasonName();
}

// Keeps the order of the documents. One without readable player info or avatar parts is left out,
// so the list can be shorter than the query's limit.
QList<LeaderBoardEntry> entriesOf(const QList<net::Document>& documents, const QString& courseKey, bool isTraining)
{
    QList<LeaderBoardEntry> entries;
    for (const auto& [uid, fields] : documents) {
        const std::optional<PlayerInfo> player = PlayerInfo::FromFields(fields);
        if (!player || !fields.contains(u"AvatarParts"_s))
            continue;
        LeaderBoardEntry entry{.PlayerName = player->PlayerName,
                               .AvatarParts = player->AvatarParts,
                               .AvatarColors = player->AvatarColors,
                               .IsMyself = uid == CloudDocuments::MyUid()};
        const QCborValue rank = fields[courseKey + RANK];
        // An absent field reads as 0, so a player without a record for this course gets a row with
        // the default values.
        const auto score = static_cast<int>(fields[courseKey + (isTraining ? NUM_KANJI : RATE)].toInteger());
        // Rate and rank are set together or not at all: a battle row that lacks either keeps both
        // defaults.
        if (isTraining) {
            entry.NumWroteKanji = score;
        } else if (rank.isString() && score != 0) {
            entry.Rate = score;
            entry.Rank = ParamTable::StringToRank(rank.toString());
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace

LeaderBoardDocuments::LeaderBoardDocuments()
{
    // `timer` is the context of both connections, so they end when it is destroyed together with
    // this object.
    QObject::connect(&SettingManager::Instance(), &PlayerStore::battleRecordUploadRequested, &timer,
                     [this](const QString& courseKey) { UploadBattleRecordInfo(courseKey); });
    QObject::connect(&AvatarPartManager::Instance(), &AvatarPartManager::activeAvatarChanged, &timer,
                     [this] { UploadLeaderBoardPlayerInfo(); });
}

// Says nothing about being signed in; `mayUpload` adds that.
bool LeaderBoardDocuments::CanUploadLeaderBoardInfo()
{
    const SettingManager& settings = SettingManager::Instance();
    return settings.GetIsAgreedToShareLeaderBoardInfo() && !settings.GetPlayerNameEditLocked();
}

QString LeaderBoardDocuments::GetMyLeaderBoardPath()
{
    return seasonCollection() + u'/' + CloudDocuments::MyUid();
}

// `mayUpload` stands first so that a player who may not be listed is taken off even when the count
// is too low. With the limit at 50, a count of 50 is not sent and 51 is.
void LeaderBoardDocuments::UploadTrainingRecordInfo(const QString& courseKey, int numWroteKanji)
{
    if (mayUpload() && numWroteKanji > LOWEST_NUM_WROTE_KANJI)
        uploadRecord({{courseKey + NUM_KANJI, numWroteKanji}, {courseKey + TRAINING_DATE, CloudDocuments::Now()}});
}

// Reads the stored record, so it has to be saved before this is called. Rate and rank go up in one
// merge because `entriesOf` shows neither without the other.
void LeaderBoardDocuments::UploadBattleRecordInfo(const QString& courseKey)
{
    const BattleRecord record = SettingManager::Instance().GetBattleRecord(courseKey);
    if (mayUpload() && record.Rate > LOWEST_RATE)
        uploadRecord({{courseKey + RATE, record.Rate},
                      {courseKey + RANK, ParamTable::RankToString(record.GetRank())},
                      {courseKey + BATTLE_DATE, CloudDocuments::Now()}});
}

void LeaderBoardDocuments::UploadLeaderBoardPlayerInfo()
{
    if (!SettingManager::Instance().IsLeaderBoardPlayerInfoModified())
        return;
    // Every call starts the wait again, so several avatar changes in a row end in one upload.
    timer.CancelInvoke(UPLOAD_PLAYER_INFO);
    timer.Invoke(UPLOAD_PLAYER_INFO, CloudDocuments::UPLOAD_DELAY, [this] { uploadLeaderBoardPlayerInfoBody(); });
}

void LeaderBoardDocuments::UploadAllLeaderBoardInfo()
{
    SettingManager& settings = SettingManager::Instance();
    // Set before the check, so that the profile still counts as modified if nothing may be sent
    // now.
    settings.SetLeaderBoardPlayerInfoDirtyFlag(true);
    if (!mayUpload())
        return;

    // School grades and proficiency levels have keys of their own, and the player may hold records under both.
    const bool isJlpt = settings.GetKanjiGradeAssignment() == KanjiAssignment::Jlpt;
    // The assignment that is not in use goes first, under the temporary mode. The mode must be
    // cleared before the second pass, or the same keys would be sent twice and the player's own
    // never. With Jlpt chosen, the passes are Post2020, then Jlpt.
    settings.SetTemporaryKanjiGradeAssignment(isJlpt ? KanjiAssignment::Post2020 : KanjiAssignment::Jlpt);
    uploadGrades();
    settings.ClearKanjiAssignTemporaryMode();
    uploadGrades();
    for (const Genre genre : ParamTable::GetGenres())
        UploadBattleRecordInfo(ParamTable::GenreToKey(genre));
}

void LeaderBoardDocuments::DeleteAllUploadedLeaderBoardInfo()
{
    if (!CloudAuthManager::Instance().IsSignedIn())
        return;
    // A profile upload still under way compares this count when it is confirmed. The raised count
    // keeps it from clearing the flag for a document that has been deleted.
    ++deletions;
    // A profile upload still waiting could write the document again after the deletion.
    timer.CancelInvoke(UPLOAD_PLAYER_INFO);
    SettingManager::Instance().SetLeaderBoardPlayerInfoDirtyFlag(true);
    CloudDocuments::Client().Delete(GetMyLeaderBoardPath(), CloudDocuments::Report(u"Document deletion failed: "_s));
}

void LeaderBoardDocuments::GetTopLeaderBoardEntries(const CourseParam& course, LeaderBoardRecordType recordType,
                                                    bool isEntirePeriod, const QDateTime& startTime,
                                                    const QDateTime& endTime)
{
    // A document without a name is not listed, and a player who has just joined expects to see themselves.
    if (timer.IsInvoking(UPLOAD_PLAYER_INFO)) {
        // Taken off the timer before it is run by hand, or it would run a second time after the
        // delay.
        timer.CancelInvoke(UPLOAD_PLAYER_INFO);
        uploadLeaderBoardPlayerInfoBody();
    }
    const QString key = SettingManager::GetCourseKey(course);
    const bool isTraining = recordType == LeaderBoardRecordType::Training;
    net::DocumentQuery query{seasonCollection(), key + (isTraining ? NUM_KANJI : RATE), NUM_MAX_LEADERBOARD_ENTRIES};
    // The range is put on the date stored with the same kind of record, so a recent battle does
    // not bring an old training count into the period.
    if (!isEntirePeriod)
        query.Within = {key + (isTraining ? TRAINING_DATE : BATTLE_DATE), startTime, endTime};

    CloudDocuments::Client().Query(
        query, [this, asked = ++latestQuery, key, isTraining](const net::Result<QList<net::Document>>& documents) {
            // The number was taken when the query was made. If a second query follows the first,
            // the first answer finds 1 against 2 and is dropped without running the handler.
            if (asked != latestQuery)
                return;
            if (!documents)
                Log::Info(u"LeaderBoard data acquisition failed: "_s + documents.Failure().Text);
            // An empty list means that the query worked but gave no usable row; a failure gives no
            // list at all.
            RunHandler(OnLeaderBoardEntriesAcquired,
                       documents ? std::optional(entriesOf(*documents, key, isTraining)) : std::nullopt,
                       documents.FailedWith(net::ErrorCode::NotIndexed));
        });
}

// More than a question: a refusal for want of consent or an editable name also deletes the
// season's document. Being signed out only refuses.
bool LeaderBoardDocuments::mayUpload()
{
    if (!CanUploadLeaderBoardInfo())
        DeleteAllUploadedLeaderBoardInfo();
    return CanUploadLeaderBoardInfo() && CloudAuthManager::Instance().IsSignedIn();
}

void LeaderBoardDocuments::uploadRecord(const QCborMap& fields)
{
    // In this order: looking the path up is what notices a new season, which needs the player's name again.
    CloudDocuments::Merge(GetMyLeaderBoardPath(), fields);
    UploadLeaderBoardPlayerInfo();
}

// Keys and counts follow the grade assignment in force during the call, which is why
// `UploadAllLeaderBoardInfo` runs it once under each.
void LeaderBoardDocuments::uploadGrades()
{
    for (const Grade grade : ParamTable::GetGrades()) {
        const QString key = ParamTable::GradeToKey(grade);
        UploadTrainingRecordInfo(key, SettingManager::Instance().GetNumWroteKanji(grade));
        UploadBattleRecordInfo(key);
    }
}

void LeaderBoardDocuments::uploadLeaderBoardPlayerInfoBody()
{
    // Asked again because consent or sign-in may have changed during the delay.
    if (!mayUpload())
        return;
    const auto currentState = [this] { return std::tuple(GetMyLeaderBoardPath(), PlayerInfo::Mine(), deletions); };
    const auto onUploaded = [currentState, uploaded = currentState()] {
        // The flag is cleared only if path, profile and deletion count are still those that were
        // sent. If the avatar changed meanwhile, the flag stays and the next request sends the new
        // one. A new season sets the flag during the path lookup, and the different path then
        // keeps it set.
        if (uploaded == currentState())
            SettingManager::Instance().SetLeaderBoardPlayerInfoDirtyFlag(false);
    };
    CloudDocuments::Client().Merge(GetMyLeaderBoardPath(), PlayerInfo::Mine().ToFields(),
                                   CloudDocuments::Report(u"LeaderBoardPlayerInfo upload failed: "_s, onUploaded));
}
