/*
 * Converts single values and whole nodes to CBOR and back, with the empty value travelling as
 * null. Reading is strict: one bad key or value rejects the whole node.
 */
#include "net/protocol/TreeNode.h"

namespace net {

QCborValue ToCbor(const TreeValue& value)
{
    if (const auto* number = std::get_if<int>(&value))
        return *number;
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return nullptr;
}

std::optional<TreeValue> TreeValueFromCbor(const QCborValue& value)
{
    // CBOR integers are wider than int: 2147483648 fails this test and ends in the rejection
    // below, instead of being cut to another number.
    if (value.isInteger() && std::in_range<int>(value.toInteger()))
        return static_cast<int>(value.toInteger());
    if (value.isString())
        return value.toString();
    if (value.isNull())
        return TreeValue();
    return std::nullopt;
}

QCborArray ToCbor(const TreeNode& node)
{
    QCborArray entries;
    for (const auto& [key, value] : node.asKeyValueRange())
        entries << key << ToCbor(value);
    return entries;
}

std::optional<TreeNode> TreeNodeFromCbor(const QCborValue& entries)
{
    const QCborArray array = entries.toArray();
    // Anything but an array converts to an empty one, whose size of 0 is even, so the type needs
    // its own test. A real empty array is a node without children.
    if (!entries.isArray() || array.size() % 2 != 0)
        return std::nullopt;
    TreeNode node;
    for (qsizetype i = 0; i < array.size(); i += 2) {
        const std::optional<TreeValue> value = TreeValueFromCbor(array.at(i + 1));
        if (!array.at(i).isString() || !value)
            return std::nullopt;
        // If a key occurs twice, the later value wins.
        node.insert(array.at(i).toString(), *value);
    }
    return node;
}

} // namespace net
