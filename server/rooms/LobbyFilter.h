/// The one filter that a random join may carry. It looks like SQL, but is only ever matched against this pattern.
#pragma once

#include <QCborMap>

#include <optional>

namespace server {

struct LobbyFilter {
    qint64 Low = 0;
    qint64 High = 0;
    QString Key;

    /// Reads "C0 BETWEEN <int> AND <int> AND C1 = '<key>'"; nothing for any other text.
    static std::optional<LobbyFilter> Parse(const QString& text);
};

} // namespace server
