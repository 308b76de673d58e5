/// The folder that holds everything one player's game writes.
#pragma once

#include "engine/Service.h"

#include <QString>

class Profile : public Service<Profile> {
public:
    /// An empty `folder` means the user's standard data folder.
    explicit Profile(const QString& folder);

    const QString& Folder() const { return folder; }
    bool IsDefault() const { return isDefault; }
    /// A file that lasts.
    QString DataPath(const QString& name) const;
    /// A file that may be gone by the next run.
    QString CachePath(const QString& name) const;

private:
    bool isDefault;
    QString folder;
};
