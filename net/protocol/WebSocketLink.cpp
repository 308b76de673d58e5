#include "net/protocol/WebSocketLink.h"

#include "net/protocol/Message.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <QWebSocket>

namespace net {
namespace {

constexpr std::chrono::seconds TICK{2};
constexpr int MAX_SILENT_TICKS = 4;
/// CBOR's null.
constexpr QByteArrayView HEARTBEAT("\xF6");
/// Small frames let a large message on a slow line count as a sign of life while it arrives.
constexpr quint64 FRAME_BYTES = 32 << 10;
/// A frame waits whole in the socket's buffer before it counts as received, so a server takes only small ones: many
/// clients that each begin a large frame and never end it could otherwise fill its memory unseen.
constexpr qsizetype MAX_ACCEPTED_FRAME_BYTES = 2 * FRAME_BYTES;

} // namespace

WebSocketLink::WebSocketLink(QWebSocket* socket, qsizetype maxIncomingBytes, qsizetype maxFrameBytes) : socket(socket)
{
    socket->setParent(this);
    socket->setMaxAllowedIncomingFrameSize(maxFrameBytes);
    socket->setMaxAllowedIncomingMessageSize(maxIncomingBytes);
    socket->setOutgoingFrameSize(FRAME_BYTES);

    connect(socket, &QWebSocket::binaryFrameReceived, this, [this](const QByteArray& frame, bool isLastFrame) {
        silentTicks = 0;
        unfinished = isLastFrame ? 0 : unfinished + frame.size();
        if (!isLastFrame && state == State::Open)
            emit arriving();
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& message) {
        if (state == State::Open && QByteArrayView(message) != HEARTBEAT)
            emit received(message);
    });
    connect(socket, &QWebSocket::textFrameReceived, this, [this] { fail(QStringLiteral("Text was received")); });
    connect(socket, &QWebSocket::disconnected, this, [this] { fail(QStringLiteral("The connection was closed")); });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this] { fail(this->socket->errorString()); });
    connect(&ticker, &QTimer::timeout, this, &WebSocketLink::onTick);
    ticker.setTimerType(Qt::PreciseTimer); // Coarse timers are gathered, and all links would beat at once.
    // Links come in crowds, such as every player's after a server starts, and each beat is a write; a server that
    // beat hundreds of links at once kept everybody else waiting meanwhile. So each begins at a point of its own.
    ticker.start(
        std::chrono::milliseconds(1 + QRandomGenerator::global()->bounded(int(TICK / std::chrono::milliseconds(1)))));
}

WebSocketLink::WebSocketLink(const QUrl& address) : WebSocketLink(new QWebSocket, MAX_ANSWER_BYTES, MAX_ANSWER_BYTES)
{
    connect(socket, &QWebSocket::connected, this, &WebSocketLink::onOpened);
    socket->open(address);
}

WebSocketLink::WebSocketLink(QWebSocket* accepted)
    : WebSocketLink(accepted, MAX_REQUEST_BYTES, MAX_ACCEPTED_FRAME_BYTES)
{
    onOpened();
}

WebSocketLink::~WebSocketLink()
{
    close();
}

void WebSocketLink::Send(const QByteArray& message)
{
    if (state == State::Dialling)
        unsent.append(message);
    if (state != State::Open)
        return;
    socket->sendBinaryMessage(message);
    socket->flush(); // Otherwise it would wait for the next turn of the event loop.
    hasSentSinceTick = true;
}

qint64 WebSocketLink::Backlog() const
{
    return socket->bytesToWrite();
}

void WebSocketLink::close()
{
    socket->disconnect(this);
    ticker.stop();
    if (std::exchange(state, State::Closed) == State::Open)
        socket->flush();
}

void WebSocketLink::onOpened()
{
    state = State::Open;
    silentTicks = 0;
    // Pen points are small and urgent: never let TCP hold them back to fill a packet.
    if (auto* stream = socket->findChild<QTcpSocket*>())
        stream->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    for (const QByteArray& message : std::exchange(unsent, {}))
        Send(message);
}

void WebSocketLink::onTick()
{
    if (ticker.intervalAsDuration() != TICK)
        ticker.setInterval(TICK);
    if (++silentTicks >= MAX_SILENT_TICKS)
        fail(QStringLiteral("The connection timed out"));
    else if (state == State::Open && !std::exchange(hasSentSinceTick, false))
        socket->sendBinaryMessage(HEARTBEAT.toByteArray());
}

void WebSocketLink::fail(const QString& reason)
{
    if (std::exchange(state, State::Closed) == State::Closed)
        return;
    close();
    QMetaObject::invokeMethod(
        this, [this, reason] { emit closed(reason); }, Qt::QueuedConnection);
}

} // namespace net
