/// What leaderboards and shared comments have in common. Without a user the server refuses every request, so each
/// of them still ends in its failure handler.
#pragma once

#include "engine/Handler.h"
#include "net/DocumentClient.h"

/// The name and avatar shown beside a player's records and comments.
struct PlayerInfo {
    QString PlayerName;
    QString AvatarParts;
    QString AvatarColors;

    static PlayerInfo Mine();
    /// Nothing for a document without a name. The texts are another player's: show them as plain text.
    static std::optional<PlayerInfo> FromFields(const QCborMap& fields);
    QCborMap ToFields() const;

    bool operator==(const PlayerInfo&) const = default;
};

namespace CloudDocuments {

/// A burst of changes to the name or the avatar makes one upload, this long after the last.
inline constexpr float UPLOAD_DELAY = 1;

net::DocumentClient& Client();
QString MyUid();
QCborValue Now();
/// Logs a failure after `failurePrefix`, and runs one of the handlers.
net::Callback<net::Done> Report(const QString& failurePrefix, Handler onSucceeded = {}, Handler onFailed = {});
void Merge(const QString& path, const QCborMap& fields, Handler onSucceeded = {}, Handler onFailed = {});

} // namespace CloudDocuments
