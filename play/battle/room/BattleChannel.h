/// Sends and receives the typed calls of BattleCalls.h. A receiver runs only for a call with the right sender and
/// well-formed arguments; whether the values make sense at that moment is for it to check.
#pragma once

#include "net/RoomClient.h"
#include "play/battle/room/BattleCalls.h"
#include "play/battle/room/CallArguments.h"

#include <QHash>

class BattleChannel : public QObject {
public:
    explicit BattleChannel(net::RoomClient& rooms);

    template <class... Arguments>
    void Send(const RemoteCall<Arguments...>& call, const std::type_identity_t<Arguments>&... arguments)
    {
        const bool loopsBack = call.Source == CallSource::Mirror && IsBdMode;
        rooms.Call(call.Name.toString(), {CallArguments::Write(arguments)...},
                   loopsBack ? net::Delivery::AllViaServer : call.Delivery);
    }

    /// `receiver` takes the call's arguments, after a flag that tells one's own copy if the source is `Anyone`.
    template <class... Arguments, class Function>
    void Receive(const RemoteCall<Arguments...>& call, Function receiver)
    {
        const auto run = [receiver](bool isOwn, const QCborArray& values) {
            const auto arguments = read<Arguments...>(values, std::index_sequence_for<Arguments...>());
            if (!arguments)
                return false;
            if constexpr (std::is_invocable_v<Function, Arguments...>)
                std::apply(receiver, *arguments);
            else
                std::apply(std::bind_front(receiver, isOwn), *arguments);
            return true;
        };
        receivers.insert(call.Name.toString(), {call.Source, run});
    }

    /// The opponent is the computer. Its writing loops back through the server, and so lags as a person's would.
    bool IsBdMode = false;

private:
    struct Receiver {
        CallSource Source;
        std::function<bool(bool isOwn, const QCborArray& values)> Run;
    };

    template <class... Arguments, std::size_t... INDEX>
    static std::optional<std::tuple<Arguments...>> read(const QCborArray& values, std::index_sequence<INDEX...>)
    {
        [[maybe_unused]] const std::tuple<std::optional<Arguments>...> parts{
            CallArguments::Read<Arguments>(values.at(INDEX))...};
        if (values.size() != sizeof...(Arguments) || !(std::get<INDEX>(parts) && ...))
            return std::nullopt;
        return std::tuple<Arguments...>{*std::get<INDEX>(parts)...};
    }

    bool obeys(CallSource source, int sender) const;
    void dispatch(int sender, const QString& name, const QCborArray& values);

    net::RoomClient& rooms;
    QHash<QString, Receiver> receivers;
};
