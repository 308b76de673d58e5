/// The keys of message bodies, shared so that both ends spell them alike.
#pragma once

#include <QString>

namespace net::key {

inline constexpr QLatin1String ARGUMENTS("arguments");
inline constexpr QLatin1String ATTEMPT("attempt");
inline constexpr QLatin1String CLIENT_ID("clientId");
inline constexpr QLatin1String CLIENT_SECRET("clientSecret");
// Together with `TEXT`, this is the body of a failure, written by `Message::Answer` and read by
// `Message::ToResult`.
inline constexpr QLatin1String CODE("code");
inline constexpr QLatin1String CONTENT("content");
inline constexpr QLatin1String DELIVERY("delivery");
inline constexpr QLatin1String DOCUMENTS("documents");
// Also written to the login file, as are `NAME`, `TOKEN` and `UID`: another spelling would make
// stored logins unreadable in part or whole.
inline constexpr QLatin1String EMAIL("email");
inline constexpr QLatin1String ENTRIES("entries");
inline constexpr QLatin1String EQUALS("equals");
inline constexpr QLatin1String FIELDS("fields");
inline constexpr QLatin1String FILTER("filter");
inline constexpr QLatin1String ID_TOKEN("idToken");
inline constexpr QLatin1String ISSUER("issuer");
// The child's name in a tree request, but the document's id in a row of a query's answer.
inline constexpr QLatin1String KEY("key");
inline constexpr QLatin1String LIMIT("limit");
inline constexpr QLatin1String LOBBY("lobby");
inline constexpr QLatin1String MAX_PLAYERS("maxPlayers");
// Shared by the login's name, the room's name and the name of a remote call; the operation tells
// which.
inline constexpr QLatin1String NAME("name");
inline constexpr QLatin1String NICK_NAME("nickName");
inline constexpr QLatin1String OPEN("open");
inline constexpr QLatin1String ORDER("order");
inline constexpr QLatin1String PATH("path");
// One player's number: the local player in `RoomJoined`, the one concerned in later room events.
// `PLAYERS` holds the whole list.
inline constexpr QLatin1String PLAYER("player");
inline constexpr QLatin1String PLAYERS("players");
inline constexpr QLatin1String PROPERTIES("properties");
inline constexpr QLatin1String PROVIDER("provider");
inline constexpr QLatin1String RANGE("range");
inline constexpr QLatin1String REGION("region");
inline constexpr QLatin1String REPLACE("replace");
inline constexpr QLatin1String SALT("salt");
inline constexpr QLatin1String TEXT("text");
inline constexpr QLatin1String TOKEN("token");
inline constexpr QLatin1String UID("uid");
inline constexpr QLatin1String VISIBLE("visible");

} // namespace net::key
