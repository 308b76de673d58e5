/*
 * Stands between a link and the server: what arrives is charged to the rate, decoded and checked
 * before `received` is emitted, and what leaves is held against a limit for this client and one
 * for all. A null `link` marks a peer that has ended, for which Send(), Recount() and Drop() do
 * nothing more.
 */
#include "server/Peer.h"

#include "server/Journal.h"

namespace server {
namespace {

/// Only these requests carry a player's data. The rest are small, and some are parsed on the relay's thread.
qsizetype maxBodyBytes(net::Operation operation)
{
    // 16,384 bytes, for body and token together.
    constexpr qsizetype SMALL = 16 << 10;
    const bool isBulky = operation == net::Operation::TreeWrite || operation == net::Operation::FilePut;
    return isBulky ? net::MAX_REQUEST_BYTES : SMALL;
}

} // namespace

Peer::Peer(std::unique_ptr<net::Link> accepted, int rateLimit, Tallies& tallies, QObject* parent)
    : QObject(parent), link(accepted.release()), rate(rateLimit), unsent(tallies.Unsent), unfinished(tallies.Unfinished)
{
    link->setParent(this);
    connect(link, &net::Link::received, this, &Peer::onBytes);
    connect(link, &net::Link::arriving, this, [this] {
        unfinished.Update(countedUnfinished, link->Unfinished());
        emit arriving();
    });
    connect(link, &net::Link::closed, this, [this](const QString& reason) {
        journal::Note("A client's link ended", reason);
        end();
    });
}

Peer::~Peer()
{
    unsent.Update(counted, 0);
    unfinished.Update(countedUnfinished, 0);
}

void Peer::Send(const QByteArray& encoded)
{
    if (!link)
        return;
    const qint64 backlog = link->Backlog();
    unsent.Update(counted, backlog);
    // A large answer goes out when little else is waiting, and then only a little more may queue up behind it.
    if (backlog <= MAX_UNSENT_PER_CLIENT)
        allowance = std::max(MAX_UNSENT_PER_CLIENT, encoded.size() + MAX_UNSENT_AFTER_ANSWER);
    // If the client limit were 100 bytes and the extra 10, an idle link could take an answer of
    // 500 and its allowance would become 510. While more than 100 bytes wait, that allowance
    // stays, so another 10 may queue but not 11.
    if (backlog + encoded.size() > allowance) {
        Drop("it has stopped reading");
        return;
    }
    // A client with nothing waiting is spared, even when the total is full: it has kept up, and
    // others hold the memory.
    if (backlog > 0 && unsent.Bytes() + encoded.size() > MAX_UNSENT_TOTAL) {
        Drop("it reads too slowly while the server's memory for unsent messages is full");
        return;
    }
    link->Send(encoded);
    unsent.Update(counted, link->Backlog());
}

void Peer::Recount()
{
    if (link)
        unsent.Update(counted, link->Backlog());
}

void Peer::Drop(const char* reason)
{
    if (link)
        journal::Note("Dropped a client", QString::fromLatin1(reason));
    end();
}

void Peer::onBytes(const QByteArray& bytes)
{
    unfinished.Update(countedUnfinished, 0);
    // Charged by raw size before decoding, so unreadable bytes count too.
    if (!rate.Allow(bytes.size())) {
        Drop("it sends too fast");
        return;
    }
    const std::optional<net::Message> message = net::Message::Decode(bytes);
    // Reads `message`, so it may be called only after the check for an empty one. An unreadable
    // message has no id to answer, hence the drop.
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
    // Cleared before Dispose(), so a call that comes back into this peer meanwhile finds no link
    // and returns.
    std::exchange(link, nullptr)->Dispose();
    unsent.Update(counted, 0);
    unfinished.Update(countedUnfinished, 0);
    // Queued, so `gone` is emitted from the event loop after the caller has returned, and deletion
    // is asked for only after that. If the peer is deleted sooner, the call is discarded with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            emit gone();
            deleteLater();
        },
        Qt::QueuedConnection);
}

} // namespace server
