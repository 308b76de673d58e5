/// How things leave the game on a desktop, which has no share service: by the clipboard, or as a file.
#pragma once

#include <QString>
#include <optional>

namespace Sharing {

void CopyText(const QString& text);
/// False when the file is not a picture.
bool CopyPicture(const QString& path);

/// These two never overwrite. They give the new file's path, in the user's documents or pictures; a profile chosen on
/// the command line keeps such files to itself.
std::optional<QString> SaveText(const QString& text);
std::optional<QString> SavePicture(const QString& path);

} // namespace Sharing
