/*
 * Pure checks on text and addresses, with no lookup or stored state beyond two compiled patterns.
 */
#include "net/protocol/Addresses.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace net {
namespace {

const QRegularExpression USER_ID(QStringLiteral(R"(\A[A-Za-z0-9]{1,64}\z)"));
// "abc/120A1B2C3.tsro" passes: "12" is the course id and "0A1B2C3" the seven digits. `\z` also
// refuses a trailing line break, which `$` would let through.
const QRegularExpression SHARED_COURSE(QStringLiteral(R"(\A[A-Za-z0-9]{1,64}/[0-9]{1,3}[0-9A-F]{7}\.tsro\z)"));

} // namespace

bool IsUserId(const QString& text)
{
    return USER_ID.match(text).hasMatch();
}

bool IsSharedCoursePath(const QString& path)
{
    return SHARED_COURSE.match(path).hasMatch();
}

bool IsConfidential(const QUrl& address)
{
    const bool isLoopback = address.host() == u"localhost" || QHostAddress(address.host()).isLoopback();
    return address.scheme() == u"https" || (address.scheme() == u"http" && isLoopback);
}

} // namespace net
