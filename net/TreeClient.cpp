/*
 * Reads and writes tree nodes through a shared connection. Both reads use the same operation and
 * the same decoding, and both writes build on `PrepareUpdate`, so each pair differs only in one
 * extra key.
 */
#include "net/TreeClient.h"

#include "net/protocol/Keys.h"

namespace net {
namespace {

// Turns an answer that does not decode as a node into an `Unavailable` error, so that it is not
// mistaken for an empty node.
Result<TreeNode> readNode(const QCborMap& answer)
{
    if (std::optional<TreeNode> node = TreeNodeFromCbor(answer[key::ENTRIES]))
        return std::move(*node);
    return Error{ErrorCode::Unavailable, QStringLiteral("The server's answer cannot be read")};
}

} // namespace

void TreeClient::Get(const QString& path, Callback<TreeNode> onDone)
{
    connection.Fetch(Operation::TreeGet, {{key::PATH, path}}, std::move(onDone), readNode);
}

void TreeClient::GetValue(const QString& path, const QString& name, Callback<TreeValue> onDone)
{
    // The extra key asks for one child, but the answer still has the shape of a node, so the value
    // has to be picked out of it by name.
    connection.Fetch(Operation::TreeGet, {{key::PATH, path}, {key::KEY, name}}, std::move(onDone),
                     [name](const QCborMap& answer) -> Result<TreeValue> {
                         const Result<TreeNode> node = readNode(answer);
                         if (!node)
                             return node.Failure();
                         return node->value(name);
                     });
}

void TreeClient::Update(const QString& path, const TreeNode& changes, Callback<Done> onDone)
{
    connection.Command(Operation::TreeWrite, PrepareUpdate(path, changes).Body, std::move(onDone));
}

void TreeClient::Replace(const QString& path, const TreeNode& node, Callback<Done> onDone)
{
    QCborMap body = PrepareUpdate(path, node).Body;
    // This flag alone separates replacing from updating; without it the same entries would be sent
    // as an update.
    body.insert(key::REPLACE, true);
    connection.Command(Operation::TreeWrite, body, std::move(onDone));
}

PreparedRequest TreeClient::PrepareUpdate(const QString& path, const TreeNode& changes)
{
    return {Operation::TreeWrite, {{key::PATH, path}, {key::ENTRIES, ToCbor(changes)}}};
}

} // namespace net
