/// The key-value tree. A user reads and writes "users/<uid>", and only writes "logs/<uid>".
#pragma once

#include "net/protocol/TreeNode.h"
#include "server/storage/Accounts.h"

namespace server {

class Tree {
public:
    Tree(Database& database, Accounts& accounts) : database(database), accounts(accounts) {}

    /// The whole node, or only the named child.
    net::TreeNode Get(const Caller& caller, const QString& path, const std::optional<QString>& name);
    void Write(const Caller& caller, const QString& path, const net::TreeNode& changes, bool replacesNode);

private:
    /// These return the bytes freed or stored.
    qint64 remove(const QString& owner, const QString& root, const QStringList& names);
    qint64 insert(const QString& owner, const QString& root, const net::TreeNode& changes);

    Database& database;
    Accounts& accounts;
};

} // namespace server
