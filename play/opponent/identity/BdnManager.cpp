/*
 * Deals names from two tables, one for strangers and one for everybody else, each loaded and
 * shuffled on first use. A table that loads empty is kept as it is, and its players go nameless.
 */
#include "play/opponent/identity/BdnManager.h"

#include "core/ParamTable.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/storage/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int NO_NAME_RATIO = 40;
}

BdnEntry BdnManager::GetBdn(bool isStrangerBd)
{
    const ParamTable& params = ParamTable::Instance();
    if (params.IsScreenShotMode)
        return {u"こはる"_s, u"g"_s};

    std::optional<Table>& table = isStrangerBd ? bdnTableStranger : bdnTable;
    if (!table)
        table = load(isStrangerBd ? u"Questions/bdn_stranger.json"_s : u"Questions/bdn.json"_s);
    // The draw is 0 to 100 and must exceed 40, so about 59 percent of ordinary opponents have a
    // name.
    const bool isNamed = Random::Instance().Range(0, 101) > NO_NAME_RATIO || params.IsMyBdMode || isStrangerBd;
    if (!isNamed || table->Entries.isEmpty())
        return {ParamTable::NO_NAME, u"n"_s};
    // The index only grows and the remainder wraps it, so later rounds repeat the same shuffled
    // order. The check for an empty table above also prevents a division by zero.
    return table->Entries[table->Index++ % table->Entries.size()];
}

BdnManager::Table BdnManager::load(const QString& path)
{
    Table table;
    const QJsonDocument file = QJsonDocument::fromJson(Resources::Load(path).value_or(QByteArray()));
    for (const QJsonValue entry : file[u"Entries"].toArray())
        table.Entries.append({entry[u"N"].toString(), entry[u"G"].toString()});
    if (table.Entries.isEmpty())
        Log::Error(u"No names in "_s + path);
    Random::Instance().Shuffle(table.Entries);
    return table;
}
