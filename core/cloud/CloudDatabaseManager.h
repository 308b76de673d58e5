/// Keeps the account's keys the same on the server and on this device. The account carries the date of its last
/// write; a device that knows another date downloads, keeps on top what it has not sent yet, and only then writes.
#pragma once

#include "core/cloud/UnsentWrites.h"
#include "core/settings/CloudMirror.h"
#include "engine/Service.h"
#include "engine/scene/SceneObject.h"
#include "net/TreeClient.h"

class CloudDatabaseManager : public SceneObject, public Service<CloudDatabaseManager>, public CloudMirror {
public:
    static inline const QString DIRTY_FLAG_DATE_KEY = u"DDFK"_s;

    /// The steps of a sign-in that depend on the server.
    struct Joining {
        /// The account's data is safe on both sides: the account store must switch to it now.
        Handler OnAccepted;
        Handler OnFinished;
        /// The device's own data is as it was.
        std::function<void(const net::Error&)> OnFailed;
    };

    CloudDatabaseManager();
    ~CloudDatabaseManager() override;

    /// For a player who is signed in already. Keeps trying for as long as the server is out of reach.
    void StartUserDataSync();
    /// For one who has just signed in: an empty account receives this device's data, any other is downloaded.
    void JoinAccount(Joining steps);
    /// Stops syncing and forgets the account's date and unsent writes.
    void ClearLocalDirtyFlag();
    /// All that is still to be sent, as one request.
    net::PreparedRequest PrepareUnsentWrites() const;

    bool HasUploadDataSyncExecuted() const { return lastTransfer == Transfer::Upload; }
    bool HasDownloadDataSyncExecuted() const { return lastTransfer == Transfer::Download; }
    /// The server has confirmed everything.
    bool IsInSync() const { return state == State::Idle && unsent.IsEmpty() && !UnsentWrites::IsDateOwed(); }

    void UploadPlayLog(const QString& log);

    void CloudSet(const QString& key, const QVariant& value) override;
    void CloudDeleteKey(const QString& key) override { unsent.Add(key); }
    void CloudReplaceAll(const QVariantMap& values) override { transferred = values; }
    QVariantMap GetSnapshot() const override { return transferred; }

private:
    /// Writes go out only when idle, which a reconcile leads to.
    enum class State { Stopped, Busy, Idle };
    enum class Transfer { None, Upload, Download };

    void Update(float seconds) override;

    void reconcile();
    void onCloudDate(const net::TreeValue& date);
    void upload();
    void onUploaded(const net::TreeNode& sent, const QString& date);
    void download();
    void onDownloaded(net::TreeNode node);
    void finish(Transfer transfer);
    void fail(const net::Error& error);

    void scheduleDate();
    void sendWrites();
    net::TreeNode localData();
    /// A callback that reports a failure itself, and is dropped if the account is left meanwhile.
    template <typename T>
    net::Callback<T> expect(std::function<void(const T&)> onValue);

    net::TreeClient& tree;
    UnsentWrites unsent;
    State state = State::Stopped;
    Transfer lastTransfer = Transfer::None;
    std::optional<Joining> joining;
    /// What a key migration takes from this class or leaves with it.
    QVariantMap transferred;
    bool isDateDue = false;
    int epoch = 0;
    int failures = 0;
};
