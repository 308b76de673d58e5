/*
 * Passes each key-value operation straight to the engine's preferences, holding no state of its
 * own.
 */
#include "core/settings/DeviceStore.h"

#include "engine/storage/Preferences.h"

QVariant DeviceStore::Get(const QString& key) const
{
    return Preferences::Instance().Get(key);
}

void DeviceStore::Set(const QString& key, const QVariant& value)
{
    // Whatever is not a text is stored as an int, so a bool true becomes 1 and a value that cannot
    // be converted becomes 0.
    if (value.typeId() == QMetaType::QString)
        Preferences::Instance().SetString(key, value.toString());
    else
        Preferences::Instance().SetInt(key, value.toInt());
}

void DeviceStore::DeleteKey(const QString& key)
{
    Preferences::Instance().DeleteKey(key);
}

QStringList DeviceStore::Keys() const
{
    return Preferences::Instance().Keys();
}
