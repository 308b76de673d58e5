/// The rooms that a random join may take, filed by what its filter asks: region, lobby, size and course, then rate and
/// age. Finding a match costs the logarithm of the rooms and a bounded number of steps, so that no number of rooms can
/// slow the thread that relays battles.
#pragma once

#include "server/rooms/LobbyFilter.h"
#include "server/rooms/Room.h"

#include <map>
#include <tuple>
#include <unordered_map>

namespace server {

class Lobby {
public:
    /// Files the room, or takes it out, as its state now says. Its age is the time it was first seen.
    void Update(const Room& room);
    void Remove(const Room& room);
    /// An open, visible and unfilled room of that region, lobby and size that passes the filter: the oldest of them,
    /// unless they are spread over so many rates among so many older rooms that do not pass, that it would take long to
    /// tell which; then the oldest of the lowest rates.
    const Room* Oldest(const QString& region, const QString& lobby, qint64 size, const LobbyFilter& filter) const;

private:
    struct Shelf {
        QString Region;
        QString Lobby;
        qint64 Size;
        QString Course;

        bool operator<(const Shelf& other) const
        {
            return std::tie(Region, Lobby, Size, Course) <
                   std::tie(other.Region, other.Lobby, other.Size, other.Course);
        }
    };
    struct Place {
        Shelf On;
        qint64 Rate;
    };
    /// Rooms by age, for each rate.
    using ByRate = std::map<qint64, std::map<quint64, const Room*>>;
    struct Rooms {
        ByRate Rates;
        /// Every room's rate, by its age.
        std::map<quint64, std::pair<qint64, const Room*>> Ages;
    };

    void unfile(const Room& room);

    std::map<Shelf, Rooms> shelves;
    std::unordered_map<const Room*, Place> places;
    std::unordered_map<const Room*, quint64> ages;
    quint64 lastAge = 0;
};

} // namespace server
