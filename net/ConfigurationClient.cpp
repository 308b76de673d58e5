/*
 * Fetches the operator's values, keeps them in memory and on disk, and looks up room servers among
 * them. The constructor loads the cached answer, so values are there before the first fetch.
 */
#include "net/ConfigurationClient.h"

#include <QDir>
#include <QSaveFile>

namespace net {
namespace {

void writeCache(const QString& path, const QCborMap& values)
{
    // QSaveFile replaces the old cache on commit, so a failed write leaves the last one whole.
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(values.toCborValue().toCbor()) < 0 || !file.commit())
        qWarning("The remote configuration cannot be cached in %s", qUtf8Printable(path));
}

} // namespace

ConfigurationClient::ConfigurationClient(Connection& connection, const QString& folder)
    : connection(connection), cachePath(folder + u'/' + connection.Server().FileName())
{
    if (QFile file(cachePath); file.open(QIODevice::ReadOnly))
        values = QCborValue::fromCbor(file.readAll()).toMap();
}

void ConfigurationClient::Fetch(std::function<void(Origin)> onDone)
{
    // Asked with an empty token, so a refusal cannot make the connection report a login as
    // refused.
    connection.RequestAs({}, Operation::ConfigurationGet, {},
                         [this, onDone = std::move(onDone)](const Result<QCborMap>& answer) {
                             if (!answer) {
                                 onDone(values.isEmpty() ? Origin::Default : Origin::Cached);
                                 return;
                             }
                             // The exchange stores the new values and returns the old, so the file
                             // is written only on a change.
                             if (std::exchange(values, *answer) != *answer)
                                 writeCache(cachePath, values);
                             onDone(Origin::Server);
                         });
}

Endpoint ConfigurationClient::RoomServer(const QString& region) const
{
    const QString address = Value(QStringLiteral("RegionAddress_") + region).toString();
    // For region "eu" the name is "RegionAddress_eu"; unset or empty, it leads to the connection's
    // own server.
    return address.isEmpty() ? connection.Server() : Endpoint::At(QUrl(address));
}

} // namespace net
