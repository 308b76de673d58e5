#include "server/rooms/Lobby.h"

namespace server {

void Lobby::Update(const Room& room)
{
    unfile(room);
    const auto [age, isNew] = ages.try_emplace(&room, lastAge + 1);
    lastAge += isNew ? 1 : 0;
    const net::RoomOptions& options = room.Options();
    const QCborValue rate = options.Properties[QLatin1String("C0")];
    const QCborValue course = options.Properties[QLatin1String("C1")];
    if (!options.IsOpen || !options.IsVisible || room.IsFull() || !rate.isInteger() || !course.isString())
        return;
    const Shelf shelf{room.Region(), options.Lobby, options.MaxPlayers, course.toString()};
    Rooms& filed = shelves[shelf];
    filed.Rates[rate.toInteger()].emplace(age->second, &room);
    filed.Ages.emplace(age->second, std::pair(rate.toInteger(), &room));
    places.emplace(&room, Place{shelf, rate.toInteger()});
}

void Lobby::Remove(const Room& room)
{
    unfile(room);
    ages.erase(&room);
}

const Room* Lobby::Oldest(const QString& region, const QString& lobby, qint64 size, const LobbyFilter& filter) const
{
    // Walks the rates in the range, and the rooms from the oldest on, side by side: the first walk finds the oldest
    // match when it comes to the range's end, the second when it meets a room in range, and for the game's filters one
    // of them ends within a few steps. When neither has after this many, the rate walk's oldest has to do.
    constexpr int MAX_STEPS = 256;
    const auto shelf = shelves.find({region, lobby, size, filter.Key});
    if (shelf == shelves.end())
        return nullptr;
    const Rooms& filed = shelf->second;
    const std::pair<const quint64, const Room*>* oldest = nullptr;
    auto rate = filed.Rates.lower_bound(filter.Low);
    auto aged = filed.Ages.begin();
    for (int step = 0; step < MAX_STEPS; ++step, ++rate, ++aged) {
        if (aged == filed.Ages.end())
            return nullptr;
        if (const qint64 agedRate = aged->second.first; agedRate >= filter.Low && agedRate <= filter.High)
            return aged->second.second;
        if (rate == filed.Rates.end() || rate->first > filter.High)
            return oldest ? oldest->second : nullptr;
        const auto& first = *rate->second.begin();
        if (!oldest || first.first < oldest->first)
            oldest = &first;
    }
    return oldest ? oldest->second : nullptr;
}

void Lobby::unfile(const Room& room)
{
    const auto place = places.find(&room);
    if (place == places.end())
        return;
    const auto shelf = shelves.find(place->second.On);
    Rooms& filed = shelf->second;
    const auto rate = filed.Rates.find(place->second.Rate);
    rate->second.erase(ages.at(&room));
    if (rate->second.empty())
        filed.Rates.erase(rate);
    filed.Ages.erase(ages.at(&room));
    if (filed.Ages.empty())
        shelves.erase(shelf);
    places.erase(place);
}

} // namespace server
