/// A server that links can be opened to, whether it is across a network or inside this process.
#pragma once

#include "net/protocol/Link.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace net {

struct Endpoint {
    /// Tells servers apart: a stored login belongs to the server that issued it.
    QString Name;
    std::function<std::unique_ptr<Link>()> Open;

    /// What files kept for this server are called.
    QString FileName() const;

    /// A "ws://" or "wss://" address. Links to anything else fail with a message that says so.
    static Endpoint At(const QUrl& address);
    static bool IsServerAddress(const QUrl& address);
};

} // namespace net
