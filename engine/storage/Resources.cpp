/*
 * Registers the resource packs under one root and reads from them through Qt's `:/` file paths.
 * Mount() has to succeed before the other functions can find what the packs hold.
 */
#include "engine/storage/Resources.h"

#include "engine/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QResource>

namespace Resources {

namespace {
const QString ROOT = u"/data"_s;
bool isMounted = false;
} // namespace

bool Mount()
{
    // Just success is remembered; after a failure the next call looks for packs again.
    if (isMounted)
        return true;
    const QDir packs(QCoreApplication::applicationDirPath() + u"/../share/tessaro"_s);
    for (const QFileInfo& pack : packs.entryInfoList({u"*.rcc"_s}, QDir::Files, QDir::Name))
        isMounted |= QResource::registerResource(pack.filePath(), ROOT);
    return isMounted;
}

bool Exists(const QString& path)
{
    return QFile::exists(FilePath(path));
}

std::optional<QByteArray> Load(const QString& path)
{
    QFile file(FilePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString FilePath(const QString& path)
{
    // "PenIcons/Brush.png" becomes ":/data/PenIcons/Brush.png", and Url() puts "qrc" before that.
    return u':' + ROOT + u'/' + path;
}

QUrl Url(const QString& path)
{
    return {u"qrc"_s + FilePath(path)};
}

QJsonObject LoadJson(const QString& path)
{
    // A missing file is parsed as empty bytes and so ends in the same error as malformed JSON or a
    // top-level array.
    const QJsonDocument document = QJsonDocument::fromJson(Load(path + u".json"_s).value_or(QByteArray()));
    if (!document.isObject())
        Log::Error(u"Missing or malformed resource: "_s + path);
    return document.object();
}

} // namespace Resources
