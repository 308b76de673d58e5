/// The children of one node of the key-value tree.
#pragma once

#include <QCborArray>
#include <QHash>

#include <optional>
#include <variant>

namespace net {

/// An integer or a text. In a write, the empty value removes the key.
using TreeValue = std::variant<std::monostate, int, QString>;
using TreeNode = QHash<QString, TreeValue>;

QCborValue ToCbor(const TreeValue& value);
std::optional<TreeValue> TreeValueFromCbor(const QCborValue& value);

/// Keys and values alternate in one array, because `QCborMap` takes quadratic time to fill.
QCborArray ToCbor(const TreeNode& node);
std::optional<TreeNode> TreeNodeFromCbor(const QCborValue& entries);

} // namespace net
