/*
 * Resolves the profile folder once, at construction, and builds the paths of data and cache files
 * from it.
 */
#include "engine/storage/Profile.h"

#include "engine/Text.h"

#include <QDir>
#include <QStandardPaths>

// `folder` is initialised from `isDefault`, so the two members must stay declared in that order.
// An existing folder keeps its permissions.
Profile::Profile(const QString& chosenFolder)
    : isDefault(chosenFolder.isEmpty()),
      folder(isDefault ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                       : QDir(chosenFolder).absolutePath())
{
    // A new profile is private: it will hold the player's login.
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString Profile::DataPath(const QString& name) const
{
    return QDir::cleanPath(folder + u'/' + name);
}

QString Profile::CachePath(const QString& name) const
{
    // Made on each call, so the folder exists again even if the cache was deleted meanwhile.
    QDir(folder).mkpath(u"cache"_s);
    return DataPath(u"cache/"_s + name);
}
