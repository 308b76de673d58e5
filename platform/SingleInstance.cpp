#include "platform/SingleInstance.h"

#include "engine/Text.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int PATIENCE_MS = 5000;
constexpr int RETRY_MS = 50;
constexpr int MAX_LINK_BYTES = 2048;

/// Not in the profile itself: a socket's path must be short.
QString socketPathFor(const QDir& profile)
{
    const QByteArray digest = QCryptographicHash::hash(profile.canonicalPath().toUtf8(), QCryptographicHash::Sha256);
    return u"%1/tessaro-%2"_s.arg(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                  QLatin1String(digest.toHex().left(16)));
}

bool acquire(QLockFile& lock)
{
    // A lock is stale only when its process has died. A profile that cannot be written has nothing to guard.
    lock.setStaleLockTime(0);
    return lock.tryLock() || lock.error() != QLockFile::LockFailedError;
}

} // namespace

SingleInstance::SingleInstance(const QString& profileFolder)
    : lock(QDir(profileFolder).filePath(u"game.lock"_s)), socketPath(socketPathFor(profileFolder)),
      isFirst(acquire(lock))
{
    if (!isFirst)
        return;
    QLocalServer::removeServer(socketPath);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    server.listen(socketPath);
    connect(&server, &QLocalServer::newConnection, this, &SingleInstance::receive);
}

bool SingleInstance::HandOver(const QString& link) const
{
    QLocalSocket socket;
    // The first game may have its lock but not yet its socket.
    for (const QDeadlineTimer deadline(PATIENCE_MS); !deadline.hasExpired(); QThread::msleep(RETRY_MS)) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(PATIENCE_MS)) {
            socket.write(link.toUtf8().left(MAX_LINK_BYTES));
            return link.isEmpty() || socket.waitForBytesWritten(PATIENCE_MS);
        }
    }
    return false;
}

void SingleInstance::receive()
{
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        socket->setReadBufferSize(MAX_LINK_BYTES + 1);
        connect(socket, &QLocalSocket::readChannelFinished, this, [this, socket] {
            socket->deleteLater();
            emit startedAgain(QString::fromUtf8(socket->readAll()));
        });
    }
}
