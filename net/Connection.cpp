/*
 * Numbers each request, files it under that id in pending, and sends it over a link dialled on
 * demand. finish settles one request by its id, while failAll drops the link and settles all that
 * wait. Time-outs depend on Advance being called.
 */
#include "net/Connection.h"

namespace net {

Connection::Connection(Endpoint server) : server(std::move(server)) {}

void Connection::Request(Operation operation, const QCborMap& body, Callback<QCborMap> onAnswer)
{
    RequestAs(token, operation, body, std::move(onAnswer));
}

void Connection::RequestAs(const QString& login, Operation operation, const QCborMap& body, Callback<QCborMap> onAnswer)
{
    const quint32 id = ++lastId;
    pending.emplace(id, Pending{login, std::move(onAnswer)});
    const QByteArray bytes = Message::Request(operation, id, login, body).Encode();
    if (bytes.size() > MAX_REQUEST_BYTES) {
        // The server would hang up, which would fail the other requests too.
        const Error error{ErrorCode::TooLarge, QStringLiteral("The request is too large")};
        // Queued, so the callback does not run before RequestAs has returned.
        QMetaObject::invokeMethod(
            this, [this, id, error] { finish(id, error); }, Qt::QueuedConnection);
        return;
    }
    if (!link)
        dial();
    link->Send(bytes);
}

void Connection::Command(Operation operation, const QCborMap& body, Callback<Done> onDone)
{
    Fetch(operation, body, std::move(onDone), [](const QCborMap&) { return Done(); });
}

void Connection::Advance(float seconds)
{
    // The clock is shared and restarts with each answer. If one request waits from second 0 and
    // another from second 25 with no answer, both fail just after 30.
    waited = pending.empty() ? 0 : waited + seconds;
    if (waited > TIME_OUT)
        failAll(QStringLiteral("The server did not answer in time"));
}

void Connection::dial()
{
    link = server.Open().release();
    link->setParent(this);
    connect(link, &Link::received, this, &Connection::onMessage);
    connect(link, &Link::closed, this, &Connection::failAll);
}

void Connection::onMessage(const QByteArray& bytes)
{
    // An unreadable answer has no id to tell whose it is, so all waiting requests fail.
    if (const std::optional<Message> answer = Message::Decode(bytes))
        finish(answer->Id, answer->ToResult());
    else
        failAll(QStringLiteral("The server's answer cannot be read"));
}

void Connection::finish(quint32 id, const Result<QCborMap>& result)
{
    // Taken out before its callback runs, which may make new requests. A late or repeated answer
    // finds no entry and is ignored.
    const auto entry = pending.extract(id);
    if (entry.empty())
        return;
    waited = 0;
    const Pending& request = entry.mapped();
    if (request.OnAnswer)
        request.OnAnswer(result);
    if (result.FailedWith(ErrorCode::Unauthenticated) && !request.Token.isEmpty())
        emit loginRefused(request.Token);
}

void Connection::failAll(const QString& reason)
{
    // The link is cleared before any callback runs, so a request made from one dials a new link.
    if (link)
        std::exchange(link, nullptr)->Dispose();
    waited = 0;
    // The map is emptied first, so requests that the callbacks make are not failed with the old
    // ones.
    for (const auto& [id, request] : std::exchange(pending, {})) {
        if (request.OnAnswer)
            request.OnAnswer(Error{ErrorCode::Unavailable, reason});
    }
}

} // namespace net
