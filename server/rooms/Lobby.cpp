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
    shelves[shelf][rate.toInteger()].emplace(age->second, &room);
    places.emplace(&room, Place{shelf, rate.toInteger()});
}

void Lobby::Remove(const Room& room)
{
    unfile(room);
    ages.erase(&room);
}

const Room* Lobby::Oldest(const QString& region, const QString& lobby, qint64 size, const LobbyFilter& filter) const
{
    const auto shelf = shelves.find({region, lobby, size, filter.Key});
    if (shelf == shelves.end())
        return nullptr;
    const ByRate& byRate = shelf->second;
    const std::pair<const quint64, const Room*>* oldest = nullptr;
    for (auto rate = byRate.lower_bound(filter.Low); rate != byRate.end() && rate->first <= filter.High; ++rate) {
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
    const auto rate = shelf->second.find(place->second.Rate);
    rate->second.erase(ages.at(&room));
    if (rate->second.empty())
        shelf->second.erase(rate);
    if (shelf->second.empty())
        shelves.erase(shelf);
    places.erase(place);
}

} // namespace server
