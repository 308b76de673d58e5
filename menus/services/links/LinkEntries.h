/// Rows for LinkList.qml, which hides a link by never hearing of it.
#pragma once

#include "engine/Text.h"

#include <QVariantList>

struct LinkEntry {
    QString Key;
    QString Icon;
    QString Address;
};

/// The entries that have an address.
inline QVariantList ToLinkRows(std::initializer_list<LinkEntry> entries)
{
    QVariantList rows;
    for (const auto& [key, icon, address] : entries) {
        if (!address.isEmpty())
            rows.append(QVariantMap{{u"key"_s, key}, {u"icon"_s, icon}, {u"address"_s, address}});
    }
    return rows;
}
