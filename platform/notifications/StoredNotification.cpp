/*
 * Writes a notification to a JSON file and reads it back, possibly in another process. Save and
 * Load must agree on the six keys.
 */
#include "platform/notifications/StoredNotification.h"

#include "engine/Text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

std::optional<StoredNotification> StoredNotification::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return {};
    // Broken JSON gives an empty object, hence an empty command, and is refused below like a
    // missing one.
    const QJsonObject fields = QJsonDocument::fromJson(file.readAll()).object();
    const QStringList command = fields[u"command"].toVariant().toStringList();
    // Only the command is required; other missing fields become empty strings.
    if (command.isEmpty())
        return {};
    return StoredNotification{{fields[u"title"].toString(), fields[u"message"].toString(), fields[u"data"].toString()},
                              fields[u"sender"].toString(),
                              fields[u"icon"].toString(),
                              command};
}

bool StoredNotification::Save(const QString& path) const
{
    const QJsonObject fields{{u"title"_s, Title},   {u"message"_s, Message},
                             {u"data"_s, Data},     {u"sender"_s, Sender},
                             {u"icon"_s, IconFile}, {u"command"_s, QJsonArray::fromStringList(Command)}};
    // Writes to a temporary file that replaces the old one at commit, so a failed save leaves the
    // earlier notification whole.
    QSaveFile file(path);
    return file.open(QFile::WriteOnly) && file.write(QJsonDocument(fields).toJson()) > 0 && file.commit();
}
