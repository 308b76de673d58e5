/*
 * Range-checked reading of stored numbers, on top of the `Get` that each store supplies.
 */
#include "core/settings/KeyValueStore.h"

#include "engine/Log.h"
#include "engine/Text.h"

std::optional<int> KeyValueStore::FindInRange(const QString& key, int lowest, int highest) const
{
    const QVariant value = Get(key);
    if (!value.isValid())
        return std::nullopt;
    bool isNumber = false;
    // Read in 64 bits because `toInt()` would wrap a larger number: 4294967301 would pass as 5.
    const qlonglong count = value.toLongLong(&isNumber);
    if (isNumber && count >= lowest && count <= highest)
        return static_cast<int>(count);
    Log::Warning(u"The stored %1 is damaged (%2) and reads as absent"_s.arg(key, value.toString()));
    return std::nullopt;
}
