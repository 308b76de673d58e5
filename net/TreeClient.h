/// The key-value tree: the nodes "users/<uid>" and "logs/<uid>", whose children are integers and texts.
#pragma once

#include "net/AccountClient.h"
#include "net/protocol/TreeNode.h"

namespace net {

class TreeClient {
public:
    explicit TreeClient(Connection& connection) : connection(connection) {}

    /// A node that was never written is empty.
    void Get(const QString& path, Callback<TreeNode> onDone);
    /// The empty value when the node has no such child.
    void GetValue(const QString& path, const QString& name, Callback<TreeValue> onDone);
    /// Sets and removes the given children, all or none.
    void Update(const QString& path, const TreeNode& changes, Callback<Done> onDone = {});
    /// Makes `node` the whole content, all or none.
    void Replace(const QString& path, const TreeNode& node, Callback<Done> onDone = {});

    static PreparedRequest PrepareUpdate(const QString& path, const TreeNode& changes);

private:
    Connection& connection;
};

} // namespace net
