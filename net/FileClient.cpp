/*
 * Sends whole-file requests over a shared connection, each in a single message, and turns the
 * answer to a read into bytes or an error.
 */
#include "net/FileClient.h"

#include "net/protocol/Keys.h"

namespace net {

void FileClient::Get(const QString& path, Callback<QByteArray> onDone)
{
    connection.Fetch(Operation::FileGet, {{key::PATH, path}}, std::move(onDone),
                     [](const QCborMap& answer) -> Result<QByteArray> {
                         const QByteArray content = answer[key::CONTENT].toByteArray();
                         // The limit is checked on arrival too, whatever the server sent. A file
                         // of exactly `MAX_FILE_BYTES` passes, and one byte more becomes
                         // `TooLarge` instead of content.
                         if (content.size() > MAX_FILE_BYTES)
                             return Error{ErrorCode::TooLarge, QStringLiteral("The file is too large")};
                         return content;
                     });
}

void FileClient::Put(const QString& path, const QByteArray& content, Callback<Done> onDone)
{
    connection.Command(Operation::FilePut, {{key::PATH, path}, {key::CONTENT, content}}, std::move(onDone));
}

void FileClient::Delete(const QString& path, Callback<Done> onDone)
{
    connection.Command(Operation::FileDelete, {{key::PATH, path}}, std::move(onDone));
}

} // namespace net
