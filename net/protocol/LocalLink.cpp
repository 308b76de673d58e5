/*
 * Joins two links by pointers to each other. Messages and endings are posted to the receiver's
 * event queue, so they keep their order and are not delivered inside the call that caused them.
 */
#include "net/protocol/LocalLink.h"

namespace net {

std::pair<std::unique_ptr<Link>, std::unique_ptr<Link>> LocalLink::CreatePair()
{
    auto first = std::make_unique<LocalLink>();
    auto second = std::make_unique<LocalLink>();
    first->other = second.get();
    second->other = first.get();
    return {std::move(first), std::move(second)};
}

std::unique_ptr<Link> LocalLink::CreateClosed(const QString& reason)
{
    auto link = std::make_unique<LocalLink>();
    // Queued, so the caller still has time to connect to `closed`.
    link->reportClosed(reason);
    return link;
}

LocalLink::~LocalLink()
{
    close();
}

void LocalLink::Send(const QByteArray& message)
{
    if (LocalLink* receiver = other)
        QMetaObject::invokeMethod(
            receiver, [receiver, message] { emit receiver->received(message); }, Qt::QueuedConnection);
}

void LocalLink::close()
{
    // Both pointers are cleared before reporting, so a second `close`, as from the destructor
    // after `Dispose`, does nothing.
    if (LocalLink* survivor = std::exchange(other, nullptr)) {
        survivor->other = nullptr;
        survivor->reportClosed(QStringLiteral("The connection was closed"));
    }
}

void LocalLink::reportClosed(const QString& reason)
{
    QMetaObject::invokeMethod(
        this, [this, reason] { emit closed(reason); }, Qt::QueuedConnection);
}

} // namespace net
