/// The read-only data that ships with the game, by resource path ("Common/kanji_grade", "PenIcons/Brush.png").
/// The packs are memory-mapped, so only what is read costs anything.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QUrl>
#include <optional>

namespace Resources {

/// Mounts every pack in share/tessaro beside the program's folder, once. False when there is none.
bool Mount();

/// `path` includes its extension.
bool Exists(const QString& path);
std::optional<QByteArray> Load(const QString& path);
/// For QFile and QImage.
QString FilePath(const QString& path);
/// For QML.
QUrl Url(const QString& path);

/// The object in `path` + ".json"; logs and gives an empty one when it is missing or malformed.
QJsonObject LoadJson(const QString& path);

} // namespace Resources
