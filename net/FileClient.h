/// Whole files of at most `MAX_FILE_BYTES`, found only by their exact path.
#pragma once

#include "net/Connection.h"

namespace net {

class FileClient {
public:
    explicit FileClient(Connection& connection) : connection(connection) {}

    void Get(const QString& path, Callback<QByteArray> onDone);
    void Put(const QString& path, const QByteArray& content, Callback<Done> onDone = {});
    /// Deleting what is absent succeeds.
    void Delete(const QString& path, Callback<Done> onDone = {});

private:
    Connection& connection;
};

} // namespace net
