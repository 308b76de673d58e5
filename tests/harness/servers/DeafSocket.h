/// A WebSocket client written by hand that never reads what it is sent, as a client does that wants the server to
/// hold its messages. It keeps sending heartbeats, so that only its reading, not its silence, is wrong.
#pragma once

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

class DeafSocket : public QObject {
public:
    explicit DeafSocket(const QUrl& server)
    {
        socket.setReadBufferSize(READ_BYTES); // Past this the kernel's buffer fills, and then the server's.
        socket.connectToHost(server.host(), static_cast<quint16>(server.port()));
        socket.write("GET / HTTP/1.1\r\nHost: " + server.authority().toLatin1() +
                     "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                     "Sec-WebSocket-Version: 13\r\n\r\n");
        // Frames sent before the server's answer to the handshake would be taken for part of it.
        connect(
            &socket, &QTcpSocket::readyRead, this,
            [this] {
                isOpen = true;
                for (const QByteArray& frame : std::exchange(unsent, {}))
                    socket.write(frame);
            },
            Qt::SingleShotConnection);
        // Amid a message that goes on, only a part of it may come, and an empty one is a sign of life.
        heartbeat.callOnTimeout([this] { isInMessage ? SendPart({}, false) : Send(QByteArray("\xF6")); });
        heartbeat.start(HEARTBEAT_MS);
    }

    /// One binary frame, masked with zeros, which leaves the bytes as they are.
    void Send(const QByteArray& payload)
    {
        isInMessage = false;
        sendFrame('\x82', payload);
    }
    /// A frame of a binary message that goes on: the first of them, or one that continues it.
    void SendPart(const QByteArray& payload, bool isFirst)
    {
        isInMessage = true;
        sendFrame(isFirst ? '\x02' : '\x00', payload);
    }

    bool IsConnected() const { return socket.state() == QAbstractSocket::ConnectedState; }

private:
    static constexpr qint64 READ_BYTES = 4096;
    static constexpr int HEARTBEAT_MS = 2000;

    void sendFrame(char head, const QByteArray& payload)
    {
        QByteArray frame(1, head);
        const qsizetype size = payload.size();
        if (size < 126) {
            frame.append(static_cast<char>(0x80 | size));
        } else if (size < 65536) {
            frame.append(static_cast<char>(0x80 | 126))
                .append(static_cast<char>(size >> 8))
                .append(static_cast<char>(size));
        } else {
            frame.append(static_cast<char>(0x80 | 127));
            for (int shift = 56; shift >= 0; shift -= 8)
                frame.append(static_cast<char>(static_cast<quint64>(size) >> shift));
        }
        frame.append(4, '\0').append(payload);
        if (isOpen)
            socket.write(frame);
        else
            unsent.append(frame);
    }

    QTcpSocket socket;
    QTimer heartbeat;
    bool isOpen = false;
    bool isInMessage = false;
    QByteArrayList unsent;
};
