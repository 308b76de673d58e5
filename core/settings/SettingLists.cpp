/*
 * Loads the table once, on construction, and answers from memory afterwards.
 */
#include "core/settings/SettingLists.h"

#include "engine/Log.h"
#include "engine/storage/Resources.h"

#include <QJsonArray>

SettingLists::SettingLists()
{
    constexpr int MAX_SELECTIONS = 12;
    const QJsonArray rows = Resources::LoadJson(u"UiMenu/setting_lists"_s).value(u"SettingListEntries").toArray();
    for (const QJsonValue row : rows) {
        const QString key = row[u"Key"].toString();
        // Rows may share a key: the first one sets the default, and the choices of all are
        // appended in row order.
        if (!defaults.contains(key))
            defaults[key] = row[u"DefaultValue"].toString();
        for (int no = 1; no <= MAX_SELECTIONS; ++no) {
            if (const QString choice = row[u"Selection%1"_s.arg(no)].toString(); !choice.isEmpty())
                choices[key] << choice;
        }
    }
}

QString SettingLists::GetDefaultValue(const QString& key) const
{
    if (!defaults.contains(key))
        Log::Error(u"No default value found for key:"_s + key);
    // An unknown key is logged and gives an empty text.
    return defaults.value(key);
}
