#include "platform/Sharing.h"

#include "engine/Text.h"
#include "engine/storage/Profile.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

std::optional<QString> save(const QByteArray& content, QStandardPaths::StandardLocation place, const QString& suffix)
{
    const Profile& profile = Profile::Instance();
    const QDir folder(profile.IsDefault() ? QStandardPaths::writableLocation(place) : profile.DataPath(u"shared"_s));
    folder.mkpath(u"."_s);

    QString path;
    for (int number = 1; path.isEmpty() || QFile::exists(path); ++number)
        path = folder.filePath(u"tessaro-%1.%2"_s.arg(number).arg(suffix));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return std::nullopt;
    return path;
}

} // namespace

void Sharing::CopyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

std::optional<QString> Sharing::SaveText(const QString& text)
{
    return save(text.toUtf8(), QStandardPaths::DocumentsLocation, u"txt"_s);
}
