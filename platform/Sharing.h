/// How things leave the game on a desktop, which has no share service: by the clipboard, or as a file.
#pragma once

#include <QString>
#include <optional>

namespace Sharing {

void CopyText(const QString& text);

/// Where a saved file went, for the game to name in the player's language.
enum class Folder { Documents, Profile };

struct SavedFile {
    QString Path;
    /// What a player knows the file by: its name, and the folder it is in.
    QString Name;
    Sharing::Folder Folder;
};

/// Never overwrites. The new file is in the user's documents; a profile chosen on the command line keeps such files
/// to itself.
std::optional<SavedFile> SaveText(const QString& text);

} // namespace Sharing
