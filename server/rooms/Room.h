/// A few players and the relay between them. It knows nothing of what their calls mean.
#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/RoomTypes.h"

#include <vector>

namespace server {

class Peer;

class Room {
public:
    Room(QString region, QString name, net::RoomOptions options);

    const QString& Region() const { return region; }
    const QString& Name() const { return name; }
    const net::RoomOptions& Options() const { return options; }
    bool IsEmpty() const { return members.empty(); }
    // The member who has been here longest. When they leave, the next in line becomes master
    // without any further step.
    int MasterNumber() const { return members.empty() ? NOBODY : members.front().Number; }
    bool IsFull() const { return std::ssize(members) >= options.MaxPlayers; }

    /// The new player's number.
    int Add(Peer& peer, const QString& nickName);
    // The number must belong to a present member, here and in `Rename` and `Call`.
    void Remove(int number);
    void Rename(int number, const QString& nickName);
    void SetOpen(int sender, bool isOpen);
    void SetProperties(const QCborMap& changed);
    void Call(int sender, const QString& call, const QCborValue& arguments, net::Delivery delivery);

private:
    struct Member {
        // Not owned: the member has to be removed before the peer is destroyed.
        Peer* Client;
        int Number;
        QString NickName;

        QCborMap Describe() const;
    };

    struct KeptCall {
        int Sender;
        QString Name;
        // The event as it was broadcast, ready to be sent again to a joiner.
        QByteArray Encoded;
    };

    // Members are numbered from 1, so a broadcast that leaves out this number reaches everyone.
    static constexpr int NOBODY = 0;

    void broadcast(const QByteArray& encoded, int except);
    void keep(KeptCall call);

    QString region;
    QString name;
    net::RoomOptions options;
    // In order of joining, which `MasterNumber` relies on.
    std::vector<Member> members;
    std::vector<KeptCall> keptCalls;
    // Only grows, so a number is not reused after its member has left.
    int lastNumber = NOBODY;
};

} // namespace server
