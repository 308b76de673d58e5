/*
 * Brings the account's data on the server and on this device together, then sends local writes one
 * request at a time. A sync first reads the date stored with the account, which decides between
 * upload, download and no transfer; success ends in finish, failure in fail. Queued keys wait
 * until the state is Idle, which finish or a confirmed write sets. Key migrations exchange their
 * values through transferred, so it has to be filled before a migration that reads it and emptied
 * after use.
 */
#include "core/cloud/CloudDatabaseManager.h"

#include "core/MenuStringManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudManager.h"
#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr float DIRTY_FLAG_ASSERTION_DELAY = 1;
constexpr float RETRY_INTERVAL = 5;
constexpr int MAX_RETRY_INTERVALS = 6;
const QString ASSERT_DIRTY_FLAG = u"assertDirtyFlagBody"_s;
const QString RETRY = u"retry"_s;

const QString DATE_NAME = u"sync/date"_s;
const QString DATE_FORMAT = u"yyyy_MM_dd_HH_mm_ss"_s;
/// A first upload that got no answer. If the account turns out to hold just that, the device's data is newer.
const QString UNCONFIRMED_UPLOAD_KEY = u"UNCONFIRMED_UPLOAD"_s;

QString userPath()
{
    return u"users/"_s + CloudAuthManager::Instance().GetUid();
}

QString knownDate()
{
    return Preferences::Instance().GetString(CloudDatabaseManager::DIRTY_FLAG_DATE_KEY);
}

/// Devices compare dates only for equality, so two writes within a second must not carry the same one.
QString nextDate()
{
    constexpr qint64 RUN_AHEAD_SECONDS = 60;
    const QDateTime now = Calendar::Instance().Now();
    const QDateTime known = QDateTime::fromString(knownDate(), DATE_FORMAT);
    // With a known date of 12:00:05 and a clock at 12:00:05.4, the result is 12:00:06. A known
    // date a minute or more ahead of the clock is not continued from; the current time differs
    // from it anyway.
    const bool wouldRepeat = known.isValid() && known.addSecs(1) > now && now.secsTo(known) < RUN_AHEAD_SECONDS;
    return (wouldRepeat ? known.addSecs(1) : now).toString(DATE_FORMAT);
}

} // namespace

CloudDatabaseManager::CloudDatabaseManager() : tree(CloudManager::Instance().Client().Tree)
{
    SettingManager& settings = SettingManager::Instance();
    settings.GetPlayerPrefBridge().SetCloudMirror(this);
    connect(&settings, &PlayerStore::playLogUploadRequested, this, &CloudDatabaseManager::UploadPlayLog);
}

CloudDatabaseManager::~CloudDatabaseManager()
{
    // The bridge was given a plain pointer to this object, so it has to let go before the object
    // is gone.
    SettingManager::Instance().GetPlayerPrefBridge().SetCloudMirror(nullptr);
}

template <typename T>
net::Callback<T> CloudDatabaseManager::expect(std::function<void(const T&)> onValue)
{
    // Building the callback already marks the sync as busy, so build it only for a request that is
    // sent at once. An answer from an older epoch returns without touching the state, which may
    // belong to a newer request by then.
    state = State::Busy;
    return [this, asked = epoch, onValue = std::move(onValue)](const net::Result<T>& result) {
        if (asked != epoch)
            return;
        if (result)
            onValue(*result);
        else
            fail(result.Failure());
    };
}

void CloudDatabaseManager::StartUserDataSync()
{
    if (state != State::Busy)
        reconcile();
}

void CloudDatabaseManager::JoinAccount(Joining steps)
{
    // This has to come first, because it also resets joining and would drop the new steps.
    ClearLocalDirtyFlag();
    joining = std::move(steps);
    reconcile();
}

void CloudDatabaseManager::ClearLocalDirtyFlag()
{
    // Answers still under way belong to the account being left, and the new epoch makes expect
    // ignore them. A join in progress ends without running its handlers. The mark of an
    // unconfirmed upload stays, since the next join has to recognise it.
    ++epoch;
    state = State::Stopped;
    isDateDue = false;
    joining.reset();
    CancelAllInvokes();
    unsent.Clear();
    Preferences::Instance().SetString(DIRTY_FLAG_DATE_KEY, {});
}

net::PreparedRequest CloudDatabaseManager::PrepareUnsentWrites() const
{
    // Nothing is marked as sent here. An owed date goes along at once, without waiting for its
    // delay.
    net::TreeNode changes = unsent.Changes();
    if (UnsentWrites::IsDateOwed())
        changes.insert(DATE_NAME, nextDate());
    return net::TreeClient::PrepareUpdate(userPath(), changes);
}

void CloudDatabaseManager::UploadPlayLog(const QString& log)
{
    if (const CloudAuthManager& auth = CloudAuthManager::Instance(); auth.IsSignedIn())
        tree.Update(u"logs/"_s + auth.GetUid(), {{u"log"_s, log}});
}

void CloudDatabaseManager::CloudSet(const QString& key, const QVariant& /*value*/)
{
    // The value is not used, only the key is queued, which is why onUploaded can pass an empty
    // one.
    unsent.Add(key);
    UnsentWrites::SetDateOwed(true);
    scheduleDate();
}

void CloudDatabaseManager::Update(float /*seconds*/)
{
    // Sending sets the state to Busy, so writes made meanwhile wait for the answer. A single write
    // normally makes two requests: its key goes out in the next update, and the date follows alone
    // once it is due.
    if (state == State::Idle && (isDateDue || !unsent.IsEmpty()))
        sendWrites();
}

void CloudDatabaseManager::reconcile()
{
    // A retry still waiting would otherwise start a second reconcile beside this one.
    CancelInvoke(RETRY);
    tree.GetValue(userPath(), DATE_NAME, expect<net::TreeValue>([this](const auto& date) { onCloudDate(date); }));
}

void CloudDatabaseManager::onCloudDate(const net::TreeValue& date)
{
    const bool isAccountEmpty = date == net::TreeValue();
    const QString cloudDate = UnsentWrites::ToVariant(date).toString();
    Log::Info(u"User data updated flag loaded:"_s + cloudDate);

    // The mark holds the path as well as the date, so an upload to one account never matches
    // another. If another device has written since, the date differs and the account is
    // downloaded.
    const bool isOwnUpload = Preferences::Instance().GetString(UNCONFIRMED_UPLOAD_KEY) == userPath() + cloudDate;
    if (joining && (isAccountEmpty || isOwnUpload)) {
        upload();
    } else if (isAccountEmpty) {
        SettingManager::Instance().MigrateSettings(MigrateType::LocalCacheToCloud);
        // Equality is not enough, because two empty or unreadable dates would match too; the date
        // must also parse before the device's copy counts as current.
        finish(Transfer::Upload);
    } else if (cloudDate == knownDate() && QDateTime::fromString(cloudDate, DATE_FORMAT).isValid()) {
        finish(Transfer::None);
    } else {
        download();
    }
}

void CloudDatabaseManager::upload()
{
    Log::Info(u"User data updated flag does not exist yet. Uploading local data.."_s);
    const QString date = nextDate();
    net::TreeNode node = localData();
    node.insert(DATE_NAME, date);
    // Saved before the request leaves, so the mark is there even if the game closes before the
    // answer. The date must be the very one in the node, or onCloudDate could not recognise the
    // upload.
    Preferences::Instance().SetString(UNCONFIRMED_UPLOAD_KEY, userPath() + date);
    Preferences::Instance().Save();
    tree.Replace(userPath(), node, expect<net::Done>([this, node, date](net::Done) { onUploaded(node, date); }));
}

void CloudDatabaseManager::onUploaded(const net::TreeNode& sent, const QString& date)
{
    // The game went on while the upload was under way.
    const net::TreeNode current = localData();
    // Both key lists are needed to catch removed and added keys: with A and B sent and A and C
    // there now, B and C are queued, and A only if its value changed. They go out after finish
    // makes the state Idle.
    for (const QString& key : sent.keys() + current.keys()) {
        if (key != DATE_NAME && sent.value(key) != current.value(key))
            CloudSet(key, {});
    }
    if (joining)
        RunHandler(joining->OnAccepted);
    // The device's own data is given up only now that the server has confirmed it; until here a
    // failed join can return to it.
    SettingManager::Instance().MigrateSettings(MigrateType::LocalToTrash);
    Preferences::Instance().SetString(DIRTY_FLAG_DATE_KEY, date);
    MyCourseParamManager::Instance().SyncStashedMyCourseParams();
    finish(Transfer::Upload);
}

void CloudDatabaseManager::download()
{
    Log::Info(u"Downloading user data .."_s);
    tree.Get(userPath(), expect<net::TreeNode>([this](const auto& node) { onDownloaded(node); }));
}

void CloudDatabaseManager::onDownloaded(net::TreeNode node)
{
    // An empty answer counts as a failure, so it does not replace the device's copy with nothing.
    if (node.isEmpty()) {
        fail({net::ErrorCode::NotFound, u"Data not found"_s});
        return;
    }
    Log::Info(u"User data snapshot obtained."_s);
    // Taking the date out keeps it from being migrated as if it were one of the player's keys.
    Preferences::Instance().SetString(DIRTY_FLAG_DATE_KEY, UnsentWrites::ToVariant(node.take(DATE_NAME)).toString());
    // Unsent changes win over the server: if it has B = 2 and B = 5 is unsent, 5 stays. A change
    // with an empty value is skipped below, so that key does not come back.
    node.insert(unsent.Changes());
    for (const auto& [key, value] : node.asKeyValueRange()) {
        if (value != net::TreeValue())
            transferred.insert(key, UnsentWrites::ToVariant(value));
    }
    SettingManager::Instance().MigrateSettings(MigrateType::CloudToLocalCache);
    transferred.clear();
    if (joining)
        RunHandler(joining->OnAccepted);
    MenuStringManager::Instance().UpdateAllMenuStrings();
    finish(Transfer::Download);
}

void CloudDatabaseManager::finish(Transfer transfer)
{
    lastTransfer = transfer;
    state = State::Idle;
    Preferences::Instance().DeleteKey(UNCONFIRMED_UPLOAD_KEY);
    if (UnsentWrites::IsDateOwed())
        scheduleDate();
    // The steps are moved out before the handler runs, so a handler that starts another join does
    // not have it wiped afterwards.
    if (const std::optional<Joining> steps = std::exchange(joining, std::nullopt))
        RunHandler(steps->OnFinished);
}

void CloudDatabaseManager::fail(const net::Error& error)
{
    Log::Warning(u"The player's data was not synced: "_s + error.Text);
    state = State::Stopped;
    // A failed join is not retried: the copy of the account is dropped and the caller decides what
    // comes next. Outside a join, keys of a failed write stay queued and its date stays owed, as
    // both are settled only on confirmation.
    if (const std::optional<Joining> steps = std::exchange(joining, std::nullopt)) {
        SettingManager::Instance().MigrateSettings(MigrateType::LocalCacheToTrash);
        RunHandler(steps->OnFailed, error);
        return;
    }
    // Another device may write meanwhile, so the way back leads through a reconcile.
    failures = std::min(failures + 1, MAX_RETRY_INTERVALS);
    // The wait grows by five seconds with each failure, from 5 up to 30, and starts over after a
    // confirmed write.
    Invoke(RETRY, RETRY_INTERVAL * static_cast<float>(failures), [this] { reconcile(); });
}

void CloudDatabaseManager::scheduleDate()
{
    // A new write takes back a date that was already due, so the date does not go out ahead of the
    // delay for that write.
    isDateDue = false;
    Repeat(ASSERT_DIRTY_FLAG, DIRTY_FLAG_ASSERTION_DELAY, [this] {
        isDateDue = true;
        return false;
    });
}

void CloudDatabaseManager::sendWrites()
{
    net::TreeNode changes = unsent.Changes();
    const QString date = std::exchange(isDateDue, false) ? nextDate() : QString();
    if (!date.isEmpty())
        changes.insert(DATE_NAME, date);
    tree.Update(userPath(), changes, expect<net::Done>([this, changes, date](net::Done) {
                    state = State::Idle;
                    failures = 0;
                    // Confirm gets what was sent rather than what is queued now, as keys may have
                    // changed during the request.
                    unsent.Confirm(changes);
                    if (date.isEmpty())
                        return;
                    Preferences::Instance().SetString(DIRTY_FLAG_DATE_KEY, date);
                    // A write made during the request has scheduled a date of its own, so one is
                    // still owed.
                    UnsentWrites::SetDateOwed(isDateDue || IsInvoking(ASSERT_DIRTY_FLAG));
                }));
}

/// Also makes the device's copy of the account hold just this.
net::TreeNode CloudDatabaseManager::localData()
{
    // The old copy goes first, so that no keys from it mix with the device's own data. The second
    // migration leaves its values in transferred, which is emptied as they are taken.
    SettingManager::Instance().MigrateSettings(MigrateType::LocalCacheToTrash);
    SettingManager::Instance().MigrateSettings(MigrateType::LocalToCloud);
    const QVariantMap values = std::exchange(transferred, {});
    net::TreeNode node;
    for (const auto& [key, value] : values.asKeyValueRange())
        node.insert(key, UnsentWrites::ToTreeValue(value));
    return node;
}
