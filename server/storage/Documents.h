/// What a user may do with documents, and what follows from it: a post goes back to review, a vote is counted.
#pragma once

#include "server/storage/Accounts.h"
#include "server/storage/DocumentTable.h"

namespace server {

class Documents {
public:
    Documents(Database& database, Accounts& accounts) : database(database), table(database), accounts(accounts) {}

    std::optional<QCborMap> Get(const Caller& caller, const QString& path);
    void Merge(const Caller& caller, const QString& path, const QCborMap& fields);
    void Delete(const Caller& caller, const QString& path);
    QList<net::Document> Query(const net::DocumentQuery& query);
    /// Takes a user's votes out of the counts, before the user is deleted.
    void WithdrawVotes(const Caller& caller);

private:
    static DocumentPath writablePath(const Caller& caller, const QString& path);
    /// Whether the configuration names the board's season, as the current or the next one.
    bool isSeason(const QString& board);
    bool isBlocked(const QString& uid);
    void recount(const DocumentPath& post);

    Database& database;
    DocumentTable table;
    Accounts& accounts;
};

} // namespace server
