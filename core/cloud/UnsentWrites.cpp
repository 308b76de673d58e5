/*
 * Tracks which account keys still have to reach the server, using a set in memory and one mark per
 * key in the preferences. The constructor rebuilds the set from the marks, Add extends both, and
 * Confirm shrinks both. No values are kept here: Changes reads them from the cached copy at the
 * moment of the call.
 */
#include "core/cloud/UnsentWrites.h"

#include "core/settings/PlayerPrefBridge.h"
#include "engine/storage/Preferences.h"

namespace {

const QString MARK_PREFIX = u"UNSENT_"_s;
const QString DATE_OWED_KEY = u"IS_SYNC_DATE_OWED"_s;

net::TreeValue cachedValue(const QString& key)
{
    return UnsentWrites::ToTreeValue(Preferences::Instance().Get(PlayerPrefBridge::CLOUD_CASH_PREFIX + key));
}

} // namespace

UnsentWrites::UnsentWrites()
{
    for (const QString& stored : Preferences::Instance().Keys()) {
        if (stored.startsWith(MARK_PREFIX))
            keys.insert(stored.mid(MARK_PREFIX.size()));
    }
}

void UnsentWrites::Add(const QString& key)
{
    keys.insert(key);
    Preferences::Instance().SetInt(MARK_PREFIX + key, 1);
}

net::TreeNode UnsentWrites::Changes() const
{
    net::TreeNode changes;
    for (const QString& key : keys)
        changes.insert(key, cachedValue(key));
    return changes;
}

void UnsentWrites::Confirm(const net::TreeNode& sent)
{
    for (const auto& [key, value] : sent.asKeyValueRange()) {
        // A key written again after `sent` was built no longer matches and stays marked: with 5
        // sent and 7 cached now, Changes still offers 7. remove() is true just for a key that was
        // in the set.
        if (value == cachedValue(key) && keys.remove(key))
            Preferences::Instance().DeleteKey(MARK_PREFIX + key);
    }
}

bool UnsentWrites::IsDateOwed()
{
    return Preferences::Instance().GetInt(DATE_OWED_KEY) == 1;
}

void UnsentWrites::SetDateOwed(bool isOwed)
{
    Preferences::Instance().SetInt(DATE_OWED_KEY, isOwed ? 1 : 0);
}

void UnsentWrites::Clear()
{
    // Changes holds the present values, so each of them matches in Confirm and every mark goes.
    Confirm(Changes());
    SetDateOwed(false);
}

net::TreeValue UnsentWrites::ToTreeValue(const QVariant& value)
{
    if (!value.isValid())
        return {};
    // The server stores no null characters, and one refused value would hold up all the others.
    if (value.typeId() == QMetaType::QString)
        return value.toString().remove(QChar::Null);
    return value.toInt();
}

QVariant UnsentWrites::ToVariant(const net::TreeValue& value)
{
    if (const auto* number = std::get_if<int>(&value))
        return *number;
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return {};
}
