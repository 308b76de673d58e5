/*
 * Describes a server by a name and a function that opens links to it, so callers need not know the
 * transport.
 */
#include "net/Endpoint.h"

#include "net/protocol/LocalLink.h"
#include "net/protocol/Secrets.h"
#include "net/protocol/WebSocketLink.h"

namespace net {

QString Endpoint::FileName() const
{
    // Shortening or lengthening this renames the files, and those already stored under the old
    // name would no longer be found.
    constexpr int LENGTH = 16;
    return Digest(Name).left(LENGTH);
}

Endpoint Endpoint::At(const QUrl& address)
{
    return {address.toString(QUrl::StripTrailingSlash), [address]() -> std::unique_ptr<Link> {
                if (!IsServerAddress(address))
                    return LocalLink::CreateClosed(QStringLiteral("A server address starts with ws:// or wss://"));
                return std::make_unique<WebSocketLink>(address);
            }};
}

bool Endpoint::IsServerAddress(const QUrl& address)
{
    return (address.scheme() == u"ws" || address.scheme() == u"wss") && !address.host().isEmpty();
}

} // namespace net
