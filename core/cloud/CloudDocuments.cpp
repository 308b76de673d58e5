/*
 * Converts the player's name and avatar to document fields and back, and holds what the document
 * classes share: the client, the user's id, the current time as a document value, and reporting.
 * Merge sends fields and leaves the answer to Report, which picks one of two handlers.
 */
#include "core/cloud/CloudDocuments.h"

#include "core/avatar/AvatarPartManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Calendar.h"
#include "engine/Log.h"

namespace {

const QString PLAYER_NAME = u"PlayerName"_s;
const QString AVATAR_PARTS = u"AvatarParts"_s;
const QString AVATAR_COLORS = u"AvatarColors"_s;

} // namespace

PlayerInfo PlayerInfo::Mine()
{
    const AvatarPartManager& avatar = AvatarPartManager::Instance();
    return {SettingManager::Instance().GetActivePlayerName(),
            AvatarPartManager::SerializeAvatarParts(avatar.GetActiveAvatarPartTypes()),
            AvatarPartManager::SerializeAvatarColors(avatar.GetActiveAvatarPartColors())};
}

std::optional<PlayerInfo> PlayerInfo::FromFields(const QCborMap& fields)
{
    // A missing field is not a string either, so this covers both an absent name and one of the
    // wrong type.
    if (!fields[PLAYER_NAME].isString())
        return std::nullopt;
    // The document may hold a longer name than the game allows, so it is cut here. A missing
    // avatar text becomes an empty string and does not reject the player.
    return PlayerInfo{fields[PLAYER_NAME].toString().left(ParamTable::NumMaxCharactersInName),
                      fields[AVATAR_PARTS].toString(), fields[AVATAR_COLORS].toString()};
}

QCborMap PlayerInfo::ToFields() const
{
    return {{PLAYER_NAME, PlayerName}, {AVATAR_PARTS, AvatarParts}, {AVATAR_COLORS, AvatarColors}};
}

net::DocumentClient& CloudDocuments::Client()
{
    return CloudManager::Instance().Client().Documents;
}

QString CloudDocuments::MyUid()
{
    return CloudAuthManager::Instance().GetUid();
}

QCborValue CloudDocuments::Now()
{
    return net::Timestamp(Calendar::Instance().Now());
}

net::Callback<net::Done> CloudDocuments::Report(const QString& failurePrefix, Handler onSucceeded, Handler onFailed)
{
    // The callback owns its prefix and handlers, because the answer can come after the caller has
    // returned. A failure is logged even when no handler was given.
    return [failurePrefix, onSucceeded = std::move(onSucceeded),
            onFailed = std::move(onFailed)](const net::Result<net::Done>& done) {
        if (!done)
            Log::Error(failurePrefix + done.Failure().Text);
        RunHandler(done ? onSucceeded : onFailed);
    };
}

void CloudDocuments::Merge(const QString& path, const QCborMap& fields, Handler onSucceeded, Handler onFailed)
{
    Client().Merge(path, fields,
                   Report(u"Document field upload failed: "_s, std::move(onSucceeded), std::move(onFailed)));
}
