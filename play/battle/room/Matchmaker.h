/// Keeps the connection to the room service while one is wanted, and finds a room for two: by keyword, or at random
/// among players of the same course and version whose rate is near.
#pragma once

#include "core/records/CourseParam.h"
#include "engine/scene/SceneObject.h"
#include "net/RoomClient.h"

class Matchmaker : public SceneObject {
    Q_OBJECT

public:
    static constexpr int SUPER_PLAYER_MIN_RATE = 2500;
    static constexpr int MAX_ACCEPTABLE_DIFF_RATE = 300;
    static constexpr int ROOM_NOT_FOUND_ERR_CODE = net::room_error::NOT_FOUND;

    explicit Matchmaker(net::RoomClient& rooms);

    void StartConnection() { isTryingToConnect = true; }
    /// Disconnects in the next frame.
    void StopConnection();
    bool IsConnectedToServer() const { return rooms.IsConnectedAndReady(); }
    /// To the region that the settings now name.
    void ReConnect();
    void OnPlayersNameChanged();
    QString GetConnectedRegionToken() const { return rooms.Region(); }

    void SetCourseParamToJoin(const CourseParam& course) { courseParam = course; }
    const CourseParam& GetCourseParam() const { return courseParam; }
    /// Empty for a random battle.
    void SetRoomKeywordToJoin(const QString& keyword) { roomKeyword = keyword; }
    const QString& GetRoomKeyword() const { return roomKeyword; }
    bool IsFriendBattle() const { return !roomKeyword.isEmpty(); }
    void SetCanCreateRoom(bool can) { canCreateRoom = can; }

    /// Whether the request was accepted; a signal tells the outcome.
    bool JoinRoom();
    void LeaveRoom();
    int GetNumPlayersInRoom() const;
    bool IsMaster() const { return rooms.IsMaster(); }
    void SetRoomOpen(bool isOpen) { rooms.SetRoomOpen(isOpen); }
    bool HasBattleStarted() const;
    void SetHasBattleStarted();

    /// What ties together the players of one course and one major version.
    static QString GetCourseKey(const CourseParam& course);
    static QString GetLobbyFilter(const QString& courseKey, int rate, int maxDiffRate = MAX_ACCEPTABLE_DIFF_RATE);

signals:
    void joinedRoom();
    void joinRoomFailed(int code);
    void createRoomFailed(int code);
    void opponentLeft();
    /// Not when the room was left only to try another.
    void myselfLeft();

private:
    void Update(float seconds) override;
    int myRate() const;
    bool joinFriendRoom();
    bool joinRandomRoom();
    void createRandomRoom();
    void onJoinedRoom();
    void onLeftRoom();

    net::RoomClient& rooms;
    CourseParam courseParam;
    QString roomKeyword;
    float timeToNextAttempt = 0;
    bool canCreateRoom = true;
    bool isTryingToConnect = false;
    bool isReJoinRoomNeeded = false;
};
