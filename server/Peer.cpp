#include "server/Peer.h"

namespace server {
namespace {

/// Only these requests carry a player's data. The rest are small, and some are parsed on the relay's thread.
qsizetype maxBodyBytes(net::Operation operation)
{
    constexpr qsizetype SMALL = 16 << 10;
    const bool isBulky = operation == net::Operation::TreeWrite || operation == net::Operation::FilePut;
    return isBulky ? net::MAX_REQUEST_BYTES : SMALL;
}

} // namespace

Peer::Peer(std::unique_ptr<net::Link> accepted, int rateLimit, QObject* parent)
    : QObject(parent), link(accepted.release()), rate(rateLimit)
{
    link->setParent(this);
    connect(link, &net::Link::received, this, &Peer::onBytes);
    connect(link, &net::Link::closed, this, &Peer::end);
}

void Peer::Send(const QByteArray& encoded)
{
    if (link && link->Backlog() > net::MAX_ANSWER_BYTES)
        Drop("it has stopped reading");
    if (link)
        link->Send(encoded);
}

void Peer::Drop(const char* reason)
{
    if (link)
        qInfo("Dropped a client: %s", reason);
    end();
}

void Peer::onBytes(const QByteArray& bytes)
{
    if (!rate.Allow(bytes.size())) {
        Drop("it sends too fast");
        return;
    }
    const std::optional<net::Message> message = net::Message::Decode(bytes);
    const auto refuse = [&](net::ErrorCode code, const char* text) {
        Send(net::Message::Answer(message->Id, net::Error{code, QString::fromLatin1(text)}));
    };
    if (!message)
        Drop("its message cannot be read");
    else if (message->Version != net::PROTOCOL_VERSION)
        refuse(net::ErrorCode::UnsupportedVersion, "The server speaks another version of the protocol");
    else if (message->Body.size() + message->Token.size() > maxBodyBytes(message->Kind))
        refuse(net::ErrorCode::TooLarge, "The request is too large");
    else
        emit received(*message);
}

void Peer::end()
{
    if (!link)
        return;
    std::exchange(link, nullptr)->Dispose();
    QMetaObject::invokeMethod(
        this,
        [this] {
            emit gone();
            deleteLater();
        },
        Qt::QueuedConnection);
}

} // namespace server
