/// How things leave the game on a desktop, which has no share service: by the clipboard, or as a file.
#pragma once

#include <QString>
#include <optional>

namespace Sharing {

void CopyText(const QString& text);

/// Never overwrites. Gives the new file's path, in the user's documents; a profile chosen on the command line keeps
/// such files to itself.
std::optional<QString> SaveText(const QString& text);

} // namespace Sharing
