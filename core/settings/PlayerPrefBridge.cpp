/*
 * Reads and writes the account's values on the device, under a plain or a prefixed key depending
 * on the sign-in flag, which is checked anew at each access. While the cloud is in use, writes and
 * deletions also go to the mirror, if there is one. `Migrate` works on the device store directly
 * with explicit prefixes, so its outcome does not depend on that flag.
 */
#include "core/settings/PlayerPrefBridge.h"

#include "core/ParamTable.h"
#include "core/settings/AccountKeys.h"

namespace {

const QString LOCAL; // Local keys have no prefix.

} // namespace

bool PlayerPrefBridge::IsUsingCloud() const
{
    return ParamTable::Instance().IsForceUseCloudStorageMode || device.GetFlag(SIGNED_IN_WITH_ID_KEY);
}

QVariant PlayerPrefBridge::Get(const QString& key) const
{
    return device.Get(storedKey(key));
}

void PlayerPrefBridge::Set(const QString& key, const QVariant& value)
{
    // The device takes the prefixed key and the mirror the plain one: "X" is kept as "CCP_X" and
    // sent as "X".
    device.Set(storedKey(key), value);
    if (mirror && IsUsingCloud())
        mirror->CloudSet(key, value);
}

void PlayerPrefBridge::DeleteKey(const QString& key)
{
    // Clearing the records asks for thousands of keys, most of which were never written.
    if (!HasKey(key))
        return;
    device.DeleteKey(storedKey(key));
    if (mirror && IsUsingCloud())
        mirror->CloudDeleteKey(key);
}

void PlayerPrefBridge::Migrate(MigrateType type)
{
    const QString& cache = CLOUD_CASH_PREFIX;
    switch (type) {
    case MigrateType::CloudToLocal: return replaceWithSnapshot(LOCAL);
    case MigrateType::CloudToLocalCache: return replaceWithSnapshot(cache);
    // A copy, not a move: the cache stays until `LocalCacheToTrash`, and local keys that the cache
    // lacks keep their values.
    case MigrateType::LocalCacheToLocal: return write(LOCAL, movingValues(cache));
    case MigrateType::LocalToTrash: return eraseMoving(LOCAL);
    case MigrateType::LocalCacheToTrash: return eraseCache();
    case MigrateType::LocalCacheToCloud: return uploadCache();
    case MigrateType::LocalToCloud: return uploadLocal();
    }
}

QString PlayerPrefBridge::storedKey(const QString& key) const
{
    return IsUsingCloud() ? CLOUD_CASH_PREFIX + key : key;
}

QVariantMap PlayerPrefBridge::movingValues(const QString& prefix) const
{
    QVariantMap values;
    for (const QString& stored : device.Keys()) {
        const QString key = stored.mid(prefix.size());
        if (stored.startsWith(prefix) && AccountKeys::DoesMove(key))
            values[key] = device.Get(stored);
    }
    return values;
}

void PlayerPrefBridge::write(const QString& prefix, const QVariantMap& values)
{
    for (const auto& [key, value] : values.asKeyValueRange()) {
        if (AccountKeys::DoesMove(key))
            device.Set(prefix + key, value);
    }
}

void PlayerPrefBridge::replaceWithSnapshot(const QString& prefix)
{
    // Checked before erasing, so that without a mirror the old values survive.
    if (!mirror)
        return;
    // Keys missing from the snapshot would otherwise linger from the previous data.
    eraseMoving(prefix);
    write(prefix, mirror->GetSnapshot());
}

void PlayerPrefBridge::uploadCache()
{
    if (!mirror)
        return;
    const QVariantMap values = movingValues(CLOUD_CASH_PREFIX);
    for (const auto& [key, value] : values.asKeyValueRange())
        mirror->CloudSet(key, value);
}

void PlayerPrefBridge::uploadLocal()
{
    const QVariantMap values = movingValues(LOCAL);
    write(CLOUD_CASH_PREFIX, values);
    if (mirror)
        mirror->CloudReplaceAll(values);
}

void PlayerPrefBridge::eraseMoving(const QString& prefix)
{
    // The keys come from a finished map, so deleting does not disturb the loop.
    for (const QString& key : movingValues(prefix).keys())
        device.DeleteKey(prefix + key);
}

void PlayerPrefBridge::eraseCache()
{
    // Broader than `eraseMoving`: prefixed keys go even if `DoesMove` rejects them.
    for (const QString& stored : device.Keys()) {
        if (stored.startsWith(CLOUD_CASH_PREFIX))
            device.DeleteKey(stored);
    }
}
