/// The account store: what belongs to the player. For an anonymous player it is the device store.
/// For one signed in with an id it is a copy of the cloud data, kept on the device under prefixed
/// keys so that it reads at once and offline, with every write passed on to the `CloudMirror`.
#pragma once

#include "core/Enums.h"
#include "core/settings/CloudMirror.h"
#include "core/settings/DeviceStore.h"
#include "engine/Text.h"

class PlayerPrefBridge final : public KeyValueStore {
public:
    static inline const QString CLOUD_CASH_PREFIX = u"CCP_"_s;
    /// The device flag that selects the cloud copy.
    static inline const QString SIGNED_IN_WITH_ID_KEY = u"SIGN_IN_W_ID"_s;

    /// Null (the initial state) keeps writes on the device.
    void SetCloudMirror(CloudMirror* cloudMirror) { mirror = cloudMirror; }
    bool IsUsingCloud() const;

    QVariant Get(const QString& key) const override;
    void Set(const QString& key, const QVariant& value) override;
    void DeleteKey(const QString& key) override;

    /// Moves every key that follows the account, whichever store is in use just now.
    void Migrate(MigrateType type);

private:
    QString storedKey(const QString& key) const;
    QVariantMap movingValues(const QString& prefix) const;
    void write(const QString& prefix, const QVariantMap& values);
    void replaceWithSnapshot(const QString& prefix);
    void uploadCache();
    void uploadLocal();
    void eraseMoving(const QString& prefix);
    void eraseCache();

    DeviceStore device;
    CloudMirror* mirror = nullptr;
};
