/// The account keys that the server has not confirmed yet. They are marked in the preferences, in the same commit as
/// their new values, so play done offline or just before a crash goes out in a later run.
#pragma once

#include "net/protocol/TreeNode.h"

#include <QSet>

class UnsentWrites {
public:
    UnsentWrites();

    bool IsEmpty() const { return keys.isEmpty(); }
    void Add(const QString& key);
    /// The marked keys with what the device's copy holds now; the empty value for one that was deleted.
    net::TreeNode Changes() const;
    /// Unmarks the keys that have not changed again since.
    void Confirm(const net::TreeNode& sent);

    /// Whether the account's date has yet to tell other devices of these writes.
    static bool IsDateOwed();
    static void SetDateOwed(bool isOwed);

    void Clear();

    static net::TreeValue ToTreeValue(const QVariant& value);
    static QVariant ToVariant(const net::TreeValue& value);

private:
    QSet<QString> keys;
};
