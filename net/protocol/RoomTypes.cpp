/*
 * Writes room options to a CBOR map and reads them back under the same five keys, and merges
 * changed properties into those already held.
 */
#include "net/protocol/RoomTypes.h"

#include "net/protocol/Keys.h"

namespace net {

RoomOptions RoomOptions::FromCbor(const QCborMap& body)
{
    // A missing field does not get the struct's default: an absent flag reads as false and an
    // absent number as 0.
    RoomOptions options{body[key::LOBBY].toString(), body[key::VISIBLE].toBool(), body[key::OPEN].toBool(),
                        static_cast<int>(body[key::MAX_PLAYERS].toInteger())};
    options.MergeProperties(body[key::PROPERTIES].toMap());
    return options;
}

QCborMap RoomOptions::ToCbor() const
{
    return {{key::LOBBY, Lobby},
            {key::VISIBLE, IsVisible},
            {key::OPEN, IsOpen},
            {key::MAX_PLAYERS, MaxPlayers},
            {key::PROPERTIES, Properties}};
}

void RoomOptions::MergeProperties(const QCborMap& changed)
{
    constexpr qsizetype MAX_PROPERTIES = 32;
    for (const auto& [name, value] : changed) {
        // A full map still takes new values for names it holds: at 32 entries a change to "C0" is
        // stored if "C0" is there, while a 33rd name is dropped silently.
        if (name.isString() && (Properties.size() < MAX_PROPERTIES || Properties.contains(name.toString())))
            Properties.insert(name.toString(), value);
    }
}

} // namespace net
