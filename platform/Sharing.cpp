/*
 * Puts text on the clipboard or writes it as UTF-8 to a new numbered file. The profile decides the
 * folder, and the caller learns where the file went, or gets nothing if writing failed.
 */
#include "platform/Sharing.h"

#include "engine/Text.h"
#include "engine/storage/Profile.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

std::optional<Sharing::SavedFile> save(const QByteArray& content, QStandardPaths::StandardLocation place,
                                       const QString& suffix)
{
    const Profile& profile = Profile::Instance();
    const QDir folder(profile.IsDefault() ? QStandardPaths::writableLocation(place) : profile.DataPath(u"shared"_s));
    folder.mkpath(u"."_s);

    QString name;
    // Counts up to the first free name: beside tessaro-1.txt and tessaro-2.txt the file becomes
    // tessaro-3.txt. The empty name forces the first round.
    for (int number = 1; name.isEmpty() || folder.exists(name); ++number)
        name = u"tessaro-%1.%2"_s.arg(number).arg(suffix);
    QSaveFile file(folder.filePath(name));
    // The content reaches its final name only at the commit, so a failed or short write leaves no
    // partial file there.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return std::nullopt;
    return Sharing::SavedFile{folder.filePath(name), name,
                              profile.IsDefault() ? Sharing::Folder::Documents : Sharing::Folder::Profile};
}

} // namespace

void Sharing::CopyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

std::optional<Sharing::SavedFile> Sharing::SaveText(const QString& text)
{
    return save(text.toUtf8(), QStandardPaths::DocumentsLocation, u"txt"_s);
}
