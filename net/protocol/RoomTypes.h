/// What both ends of the room service say about rooms and remote calls.
#pragma once

#include <QCborMap>

#include <array>

namespace net {

/// Each region is a room space of its own. The first is the default.
inline constexpr std::array<QStringView, 10> REGION_TOKENS{u"jp",  u"kr", u"asia", u"au", u"cae",
                                                           u"usw", u"us", u"sa",   u"eu", u"in"};

/// The region that a token stands for: the default one when it is empty.
inline QString ResolveRegion(const QString& token)
{
    return token.isEmpty() ? REGION_TOKENS.front().toString() : token;
}

/// Why a room could not be joined or created.
namespace room_error {
inline constexpr int INVALID_REQUEST = 1;
inline constexpr int FULL = 2;
inline constexpr int CLOSED = 3;
inline constexpr int NO_MATCH = 4;
inline constexpr int NOT_FOUND = 32758;
} // namespace room_error

enum class Delivery {
    Others,
    /// Also replayed to later joiners: the latest call of each sender and name, while the sender stays.
    OthersKept,
    /// The sender's own copy runs at once, inside the call.
    All,
    /// The sender's copy comes back through the server, so everyone sees one order.
    AllViaServer,
};

struct RoomOptions {
    QString Lobby = {};
    bool IsVisible = true;
    bool IsOpen = true;
    int MaxPlayers = 2;
    /// Keys are texts. A random join filters on "C0" (an integer) and "C1" (a text).
    QCborMap Properties = {};

    static RoomOptions FromCbor(const QCborMap& body);
    QCborMap ToCbor() const;
    void MergeProperties(const QCborMap& changed);
};

} // namespace net
