/// What a device remembers of one server between runs, in a file that only its owner can read.
#pragma once

#include "net/protocol/Message.h"

#include <QList>

#include <optional>

namespace net {

struct Login {
    QString Uid;
    QString Token;
    QString Name;
    QString Email;

    static Login FromCbor(const QCborMap& body);
    QCborMap ToCbor() const;
};

struct LoginFile {
    std::optional<Login> Current;
    /// The last requests of logins that were given up, oldest first, kept until the server has answered them.
    QList<Message> Farewells;

    /// Empty when the file is absent or damaged.
    static LoginFile Read(const QString& path);
    /// Replaces the file atomically.
    bool Write(const QString& path) const;
};

} // namespace net
