/*
 * Fetches a table's rows; an absent field or one that is not an array gives none.
 */
#include "core/kanji/LazyTable.h"

#include "engine/storage/Resources.h"

#include <QJsonObject>

QJsonArray ReadTableRows(const QString& resource, QStringView field)
{
    return Resources::LoadJson(resource).value(field).toArray();
}
