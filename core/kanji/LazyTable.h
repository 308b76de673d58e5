/// A read-only table that is built from its resource at the first lookup, so that starting the game reads only what
/// the first screen needs.
#pragma once

#include <QJsonArray>
#include <QString>

#include <functional>
#include <optional>

template <typename Table>
class LazyTable {
public:
    explicit LazyTable(std::function<Table()> load) : load(std::move(load)) {}

    const Table& operator*() const
    {
        if (!table)
            table = load();
        return *table;
    }
    const Table* operator->() const { return &**this; }

private:
    std::function<Table()> load;
    mutable std::optional<Table> table;
};

/// The array `field` of a JSON resource; empty, with a log line, when the resource is missing or damaged.
QJsonArray ReadTableRows(const QString& resource, QStringView field);
