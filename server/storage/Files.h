/// Stored files. A shared course can be read by any user who knows its exact path; a stroke log by the operator only.
#pragma once

#include "server/storage/Accounts.h"

namespace server {

class Files {
public:
    Files(Database& database, Accounts& accounts) : database(database), accounts(accounts) {}

    QByteArray Get(const QString& path);
    void Put(const Caller& caller, const QString& path, const QByteArray& content);
    void Delete(const Caller& caller, const QString& path);

private:
    /// Returns the bytes freed.
    qint64 remove(const Caller& caller, const QString& path);

    Database& database;
    Accounts& accounts;
};

} // namespace server
