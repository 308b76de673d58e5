/// One end of a connection that carries whole messages in order. Clients and the server see only this, so the same
/// code runs over a network and inside one process.
#pragma once

#include <QObject>

namespace net {

class Link : public QObject {
    Q_OBJECT

public:
    /// May be called at once: what is sent before the link is up goes out when it is.
    virtual void Send(const QByteArray& message) = 0;
    /// Bytes sent that the other end has not taken yet.
    virtual qint64 Backlog() const { return 0; }
    /// Bytes of a message that has begun to arrive and is not yet whole.
    virtual qint64 Unfinished() const { return 0; }

    /// Ends the link and deletes it later, with no further signal. Safe inside one of its signals.
    void Dispose()
    {
        disconnect(this, &Link::received, nullptr, nullptr);
        disconnect(this, &Link::closed, nullptr, nullptr);
        disconnect(this, &Link::arriving, nullptr, nullptr);
        close();
        deleteLater();
    }

signals:
    /// Neither signal is emitted from inside `Send`.
    void received(const QByteArray& message);
    /// More of a message has arrived, but not all of it.
    void arriving();
    /// The link has ended, or never came up.
    void closed(const QString& reason);

protected:
    virtual void close() = 0;
};

} // namespace net
