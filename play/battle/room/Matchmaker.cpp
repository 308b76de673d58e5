/*
 * Drives the connection and the search for a room through the room client. `Update` dials while a
 * connection is wanted and hangs up otherwise. `JoinRoom` takes the friend or the random path, and
 * the client's signals carry the outcome onward. A failed random search leads to a new room, and a
 * room whose battle has begun is left and the search repeated. Course, keyword and permission to
 * create must be set before joining.
 */
#include "play/battle/room/Matchmaker.h"

#include "core/settings/SettingManager.h"
#include "engine/Log.h"

namespace {

constexpr float CONNECTION_TRIAL_INTERVAL = 2;
constexpr int UNBOUNDED_RATE = 100000;
const QString LOBBY = u"customSqlLobby"_s;
// `GetLobbyFilter` spells out these two property names in its text, so a change here must be made
// there too.
const QString RATE_PROPERTY = u"C0"_s;
const QString COURSE_PROPERTY = u"C1"_s;
const QString HAS_BATTLE_STARTED = u"HBS"_s;

} // namespace

Matchmaker::Matchmaker(net::RoomClient& rooms) : rooms(rooms)
{
    using net::RoomClient;
    connect(&rooms, &RoomClient::connectedToMaster, this,
            [&rooms] { Log::Info(u"Connected to region:"_s + rooms.Region()); });
    connect(&rooms, &RoomClient::disconnected, this,
            [](const QString& cause) { Log::Info(u"Disconnected: "_s + cause); });
    connect(&rooms, &RoomClient::joinedRoom, this, &Matchmaker::onJoinedRoom);
    connect(&rooms, &RoomClient::leftRoom, this, &Matchmaker::onLeftRoom);
    connect(&rooms, &RoomClient::playerLeft, this, &Matchmaker::opponentLeft);
    // Finding no partner is not reported as a failure: a room is opened in which to wait for one.
    connect(&rooms, &RoomClient::joinRandomFailed, this, [this](int, const QString& message) {
        Log::Info(u"OnJoinRandomFailed:"_s + message);
        createRandomRoom();
    });
    connect(&rooms, &RoomClient::createRoomFailed, this, [this](int code, const QString& message) {
        Log::Info(u"OnCreateRoomFailed:"_s + message);
        emit createRoomFailed(code);
    });
    connect(&rooms, &RoomClient::joinRoomFailed, this, [this](int code, const QString& message) {
        Log::Info(u"returnCode:%1, OnJoinRoomFailed:%2"_s.arg(code).arg(message));
        emit joinRoomFailed(code);
    });

    SettingManager& settings = SettingManager::Instance();
    connect(&settings, &SettingManager::roomRegionChanged, this, &Matchmaker::ReConnect);
    connect(&settings, &SettingManager::playerNameChanged, this, &Matchmaker::OnPlayersNameChanged);
}

void Matchmaker::StopConnection()
{
    isTryingToConnect = false;
    // Without this, leaving a room could start another search although the connection is being
    // given up.
    isReJoinRoomNeeded = false;
    timeToNextAttempt = 0;
}

void Matchmaker::ReConnect()
{
    // A live connection is marked as wanted, so that `Update` dials again after the hang-up below.
    // Without one, the wish stays as it was.
    if (IsConnectedToServer())
        StartConnection();
    // At zero, the next frame that takes any time brings the timer below zero and dials without
    // the usual wait.
    timeToNextAttempt = 0;
    rooms.Disconnect();
}

void Matchmaker::OnPlayersNameChanged()
{
    rooms.SetNickName(SettingManager::Instance().GetActivePlayerName());
}

void Matchmaker::Update(float seconds)
{
    if (!isTryingToConnect) {
        rooms.Disconnect();
        return;
    }
    if (IsConnectedToServer())
        return;
    // The timer runs only while not connected. After an attempt it is 2, so frames of 0.5 seconds
    // lead to the next attempt on the fifth, at -0.5.
    timeToNextAttempt -= seconds;
    if (timeToNextAttempt >= 0)
        return;
    const QString region = ParamTable::RegionKeyToToken(SettingManager::Instance().GetValue(u"ROOM_REGION"_s));
    Log::Info(u"Connecting to region:"_s + region);
    // The nickname is handed over before every attempt.
    OnPlayersNameChanged();
    rooms.Connect(region);
    timeToNextAttempt = CONNECTION_TRIAL_INTERVAL;
}

QString Matchmaker::GetCourseKey(const CourseParam& course)
{
    switch (course.Classification) {
    case Classification::ByGrade: return ParamTable::GradeToKeyWithVersion(course.Grade);
    case Classification::ByGenre: return ParamTable::GenreToKeyWithVersion(course.Genre);
    // The version key is part of the course key, so different versions do not meet.
    case Classification::MyCourse: return u"MY_COURSE"_s + ParamTable::GetVersionKey();
    default: return {};
    }
}

QString Matchmaker::GetLobbyFilter(const QString& courseKey, int rate, int maxDiffRate)
{
    // A rate of 1500 with a difference of 300 searches 1200 to 1800, and a rate of 100 searches 0
    // to 400. From 2500 on the upper limit falls away: 2600 searches 2300 to 100000.
    const int low = std::max(rate - maxDiffRate, 0);
    const int high = rate < SUPER_PLAYER_MIN_RATE ? rate + maxDiffRate : UNBOUNDED_RATE;
    return u"C0 BETWEEN %1 AND %2 AND C1 = '%3'"_s.arg(low).arg(high).arg(courseKey);
}

int Matchmaker::myRate() const
{
    return SettingManager::Instance().GetBattleRecord(courseParam).Rate;
}

bool Matchmaker::JoinRoom()
{
    isReJoinRoomNeeded = false;
    return IsFriendBattle() ? joinFriendRoom() : joinRandomRoom();
}

bool Matchmaker::joinFriendRoom()
{
    // The course is part of the name, so equal keywords for different courses lead to different
    // rooms.
    const QString name = roomKeyword + GetCourseKey(courseParam);
    if (!canCreateRoom)
        return rooms.JoinRoom(name);
    return rooms.JoinOrCreateRoom(name, {.IsVisible = false, .MaxPlayers = ParamTable::NUM_MAX_BATTLE_PLAYERS});
}

bool Matchmaker::joinRandomRoom()
{
    const ParamTable& params = ParamTable::Instance();
    // The suffix makes the search miss rooms made by `createRandomRoom`, which carry the plain
    // course key.
    const QString key = GetCourseKey(courseParam) + (params.IsForceBdMode ? u"_DO_NOT_MATCH"_s : QString());
    const QString filter = GetLobbyFilter(
        key, myRate(), params.IsOverwriteMaxDiffRate ? params.OverwrittenMaxDiffRate : MAX_ACCEPTABLE_DIFF_RATE);
    Log::Info(u"sqlLobbyFilter:"_s + filter);
    const int players =
        params.IsForceBdMode ? ParamTable::NUM_MAX_BATTLE_PLAYERS_IN_FORCE_BD_MODE : ParamTable::NUM_MAX_BATTLE_PLAYERS;
    return rooms.JoinRandomRoom(LOBBY, players, filter);
}

void Matchmaker::createRandomRoom()
{
    // These properties are what another player's lobby filter is compared with, so key and rate
    // must be formed as in `joinRandomRoom`.
    rooms.CreateRoom({.Lobby = LOBBY,
                      .MaxPlayers = ParamTable::NUM_MAX_BATTLE_PLAYERS,
                      .Properties = {{COURSE_PROPERTY, GetCourseKey(courseParam)}, {RATE_PROPERTY, myRate()}}});
}

void Matchmaker::onJoinedRoom()
{
    if (HasBattleStarted()) {
        Log::Error(u"Battle has already started here. Leaving."_s);
        // Set before leaving, because `onLeftRoom` reads it to decide whether to search again.
        isReJoinRoomNeeded = true;
        LeaveRoom();
        return;
    }
    // The player who fills the room closes it to others.
    if (GetNumPlayersInRoom() >= ParamTable::NUM_MAX_BATTLE_PLAYERS)
        SetRoomOpen(false);
    emit joinedRoom();
}

void Matchmaker::LeaveRoom()
{
    Log::Info(u"Leaving room.."_s);
    rooms.LeaveRoom();
}

void Matchmaker::onLeftRoom()
{
    Log::Info(u"Left room."_s);
    // `JoinRoom` clears the flag, so each rejoin needs a new reason. If its request is refused,
    // the departure is announced after all.
    if (!isReJoinRoomNeeded || !JoinRoom())
        emit myselfLeft();
}

int Matchmaker::GetNumPlayersInRoom() const
{
    const auto& room = rooms.CurrentRoom();
    return room ? static_cast<int>(room->Players.size()) : 0;
}

bool Matchmaker::HasBattleStarted() const
{
    const auto& room = rooms.CurrentRoom();
    // Outside a room, or where the property is absent, the battle counts as not started.
    return room && room->Options.Properties.value(HAS_BATTLE_STARTED).isTrue();
}

void Matchmaker::SetHasBattleStarted()
{
    rooms.SetRoomProperties({{HAS_BATTLE_STARTED, true}});
}
