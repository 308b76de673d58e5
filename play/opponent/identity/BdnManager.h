/// Hands out the computer players' names. Each table is shuffled once a run and then dealt in turn, so no name comes
/// twice before all have been seen.
#pragma once

#include "engine/Service.h"

#include <QList>
#include <QString>

#include <optional>

struct BdnEntry {
    QString Name;
    QString Gender;
};

class BdnManager : public Service<BdnManager> {
public:
    /// Like people, many of a battle's opponents have not entered a name. A stranger always has.
    BdnEntry GetBdn(bool isStrangerBd);

private:
    struct Table {
        QList<BdnEntry> Entries;
        qsizetype Index = 0;
    };

    static Table load(const QString& path);

    std::optional<Table> bdnTable;
    std::optional<Table> bdnTableStranger;
};
