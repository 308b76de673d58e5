/*
 * Accepts a filter only when its whole text matches one anchored pattern.
 */
#include "server/rooms/LobbyFilter.h"

#include <QRegularExpression>

namespace server {
namespace {

const QRegularExpression
    GRAMMAR(QStringLiteral(R"(\AC0 BETWEEN (-?[0-9]{1,10}) AND (-?[0-9]{1,10}) AND C1 = '([^']{0,128})'\z)"));

} // namespace

std::optional<LobbyFilter> LobbyFilter::Parse(const QString& text)
{
    const QRegularExpressionMatch match = GRAMMAR.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Ten digits at most always fit a qint64, so neither conversion can overflow.
    return LobbyFilter{match.captured(1).toLongLong(), match.captured(2).toLongLong(), match.captured(3)};
}

} // namespace server
