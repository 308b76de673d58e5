/// A player's side of the room service: connects to a region, finds or makes a room, and exchanges remote calls with
/// the others in it. A request returns whether it was accepted; its outcome arrives later as a signal.
#pragma once

#include "net/protocol/Link.h"
#include "net/protocol/RoomTypes.h"

#include <QCborArray>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace net {

enum class Operation : quint8;

struct RoomPlayer {
    /// From 1, never reused within a room.
    int Number = 0;
    QString NickName;
};

struct RoomInfo {
    QString Name;
    RoomOptions Options;
    /// Everyone in the room, this player included, by rising number. The first is the master.
    std::vector<RoomPlayer> Players;
    int LocalNumber = 0;
};

class RoomClient : public QObject {
    Q_OBJECT

public:
    /// Opens a link to the server of a region.
    using Dialer = std::function<std::unique_ptr<Link>(const QString& region)>;
    /// The token of the login to play under, asked for on each connection; the server lets no one in without one.
    using LoginToken = std::function<QString()>;

    RoomClient(Dialer dial, LoginToken login);

    /// `region` is one of `REGION_TOKENS`, or empty for the default. Refused while connecting or connected. Without a
    /// login, or with one that the server does not know, it ends in `disconnected`.
    bool Connect(const QString& region);
    /// Signals `leftRoom` (when in one) and `disconnected`. Does nothing when not connecting or connected.
    void Disconnect();
    bool IsConnectedAndReady() const;
    /// The token of the connected region.
    QString Region() const { return region; }
    void SetNickName(const QString& name);

    /// Joins the oldest room of that size which passes "C0 BETWEEN <int> AND <int> AND C1 = '<key>'".
    bool JoinRandomRoom(const QString& lobby, int maxPlayers, const QString& filter);
    /// The server names the room.
    bool CreateRoom(const RoomOptions& options);
    bool JoinOrCreateRoom(const QString& name, const RoomOptions& options);
    bool JoinRoom(const QString& name);
    /// Also accepted while a join is under way, which then reports only `leftRoom`.
    bool LeaveRoom();

    /// Nothing outside a room, and from the moment a leave is asked.
    const std::optional<RoomInfo>& CurrentRoom() const { return room; }
    int LocalPlayerNumber() const { return room ? room->LocalNumber : 0; }
    /// 0 outside a room.
    int MasterNumber() const;
    bool IsMaster() const { return room && MasterNumber() == room->LocalNumber; }
    std::vector<RoomPlayer> OtherPlayers() const;

    /// These two show in `CurrentRoom` at once. Only the master may change the room: a guest's changes are ignored.
    void SetRoomOpen(bool isOpen);
    void SetRoomProperties(const QCborMap& changed);
    /// Refused outside a room.
    bool Call(const QString& name, const QCborArray& arguments, Delivery delivery);

signals:
    /// After connecting, and again after every `leftRoom` that keeps the connection.
    void connectedToMaster();
    void disconnected(const QString& cause);
    void joinedRoom();
    /// A join may be asked from inside this signal.
    void leftRoom();
    /// The codes are those of `room_error`.
    void joinRandomFailed(int code, const QString& message);
    void createRoomFailed(int code, const QString& message);
    void joinRoomFailed(int code, const QString& message);
    void playerEntered(const net::RoomPlayer& player);
    void playerLeft(const net::RoomPlayer& player);
    /// The server vouches for `sender`. The name and the arguments are the sender's word: check them.
    void called(int sender, const QString& name, const QCborArray& arguments);

private:
    enum class State { Disconnected, Connecting, Ready, Joining, InRoom, Leaving, Disconnecting };

    void send(Operation operation, const QCborMap& body = {});
    bool join(Operation operation, const QCborMap& body);
    void dropLink();
    void reportDisconnected(bool wasInRoom, const QString& cause);
    void onMessage(const QByteArray& bytes);
    void onJoined(const QCborMap& body);
    void onJoinFailed(int code, const QString& message);
    void onLeft();
    void onRoomEvent(Operation event, const QCborMap& body);

    Dialer dial;
    LoginToken login;
    Link* link = nullptr;
    State state = State::Disconnected;
    Operation joinRequest{};
    QString region;
    QString nickName;
    std::optional<RoomInfo> room;
};

} // namespace net
