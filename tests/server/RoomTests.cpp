/*
 * Plays out room matchmaking, calls between players and link timeouts by letting clients write
 * their signals down as text and comparing that text. The room tests run against a server inside
 * the test process, so turning the Qt event loop is enough to carry a request there and its answer
 * back. The lobby tests call the matching index directly, without clients, and the link tests use
 * real sockets. Reading a client's record empties it, so the order of reads in a test is part of
 * what it checks.
 */
#include "tests/harness/servers/ServerProcess.h"
#include "tests/harness/servers/TestClient.h"
#include "tests/support/EngineTest.h"

#include "net/protocol/WebSocketLink.h"
#include "server/Server.h"
#include "server/rooms/Lobby.h"

#include <QElapsedTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <csignal>
#include <list>

using namespace net;

namespace {

/// A room client that writes down what happens to it.
class Visitor : public RoomClient {
public:
    // The sign-up runs once, while the lambda's capture is built, so a later request for the login
    // gets the same one instead of making another user.
    Visitor(const Endpoint& server, const QString& name, const QString& region = {})
        : RoomClient([server](const QString&) { return server.Open(); }, [login = SignUp(server)] { return login; })
    {
        const auto failed = [this](int code) { heard << u"failed %1"_s.arg(code); };
        connect(this, &RoomClient::connectedToMaster, [this] { heard << u"master"_s; });
        connect(this, &RoomClient::disconnected, [this] { heard << u"disconnected"_s; });
        connect(this, &RoomClient::joinedRoom, [this] { heard << u"joined as %1"_s.arg(LocalPlayerNumber()); });
        connect(this, &RoomClient::leftRoom, [this] { heard << u"left"_s; });
        connect(this, &RoomClient::joinRandomFailed, failed);
        connect(this, &RoomClient::joinRoomFailed, failed);
        connect(this, &RoomClient::playerEntered, [this](const RoomPlayer& p) { heard << u'+' + p.NickName; });
        connect(this, &RoomClient::playerLeft, [this](const RoomPlayer& p) { heard << u'-' + p.NickName; });
        connect(this, &RoomClient::called, [this](int sender, const QString& call, const QCborArray& arguments) {
            heard << u"%1:%2(%3)"_s.arg(sender).arg(call).arg(arguments.at(0).toInteger());
        });
        SetNickName(name);
        Connect(region);
        // Either signal, master or disconnected, ends the wait. The record is then emptied so that
        // connecting doesn't show up in a test's first Heard().
        Pump([this] { return !heard.isEmpty(); });
        heard.clear();
    }

    /// What has happened since the last look, once the in-process server has nothing more to say.
    std::string Heard()
    {
        // Carrying a message to the server and the answer back can take more than one turn of the
        // event loop. Nothing here waits for time to pass, so a server in another process needs a
        // Pump() first.
        for (int round = 0; round < 8; ++round)
            QCoreApplication::processEvents();
        return std::exchange(heard, {}).join(u", ").toStdString();
    }

private:
    QStringList heard;
};

// Members are built from top to bottom and destroyed in reverse: the folder outlives the server's
// database, and the server outlives the visitors connected to it.
class Rooms : public testing::Test {
protected:
    static RoomOptions rated(int rate, const QString& key = u"PUNS1"_s)
    {
        return {.Lobby = u"lobby"_s, .Properties = {{u"C1"_s, key}, {u"C0"_s, rate}}};
    }

    // Settles the new room before returning, so the order of calls is the order of the rooms'
    // ages. Heard() also swallows the host's own joining, which leaves just the arrival of guests
    // for a later check.
    Visitor& host(const RoomOptions& options, const QString& region = {})
    {
        Visitor& visitor = hosts.emplace_back(endpoint, u"host"_s, region);
        visitor.CreateRoom(options);
        visitor.Heard();
        return visitor;
    }

    QTemporaryDir folder;
    server::Server server{{.Database = folder.filePath(u"server.sqlite"_s), .Workers = 0}};
    Endpoint endpoint{u"test"_s, [this] { return server.ConnectLocally(); }};
    std::list<Visitor> hosts;
    Visitor aki{endpoint, u"aki"_s};
    Visitor ben{endpoint, u"ben"_s};
    Visitor cho{endpoint, u"cho"_s};
};

TEST_F(Rooms, ARandomJoinTakesTheOldestRoomThatFits)
{
    const auto changed = [](auto change) {
        RoomOptions options = rated(1500);
        change(options);
        return options;
    };
    // Eight rooms that don't fit come first and are therefore older than the two that do. 1199 and
    // 1801 lie just outside the filter's range, 1200 and 1800 on its ends.
    host(rated(1199));
    host(rated(1801));
    host(rated(1500, u"PUNS2"_s));
    host(rated(1500), u"eu"_s);
    host(rated(1500)).SetRoomOpen(false);
    host(changed([](RoomOptions& o) { o.IsVisible = false; }));
    host(changed([](RoomOptions& o) { o.MaxPlayers = 3; }));
    host(changed([](RoomOptions& o) { o.Lobby = u"another"_s; }));
    Visitor& older = host(rated(1800));
    Visitor& younger = host(rated(1200));

    const QString filter = u"C0 BETWEEN 1200 AND 1800 AND C1 = 'PUNS1'"_s;
    // JoinRandomRoom() returning true says that the request went out; the refusal arrives later as
    // a signal.
    for (const QString& hostile : {filter + u" OR 1=1"_s, filter + u'\n', u"1=1"_s, QString()}) {
        ASSERT_TRUE(aki.JoinRandomRoom(u"lobby"_s, 2, hostile));
        EXPECT_EQ(aki.Heard(), "failed 1");
    }
    // The three requests go out before events are processed. Aki fills the older room, which holds
    // its host and one guest, Ben gets the younger, and nothing is left for Cho.
    for (Visitor* visitor : {&aki, &ben, &cho})
        ASSERT_TRUE(visitor->JoinRandomRoom(u"lobby"_s, 2, filter));
    EXPECT_EQ(older.Heard(), "+aki");
    EXPECT_EQ(younger.Heard(), "+ben");
    EXPECT_EQ(cho.Heard(), "failed 4");
}

TEST_F(Rooms, ANamedRoomLivesAsLongAsSomebodyIsInIt)
{
    const QString name = u"さくらPUNS1"_s;
    aki.JoinRoom(name);
    EXPECT_EQ(aki.Heard(), "failed 32758");
    // Aki creates the room, Ben joins it, and Cho finds it full, since the default options leave
    // space for two.
    for (Visitor* visitor : {&aki, &ben, &cho})
        visitor->JoinOrCreateRoom(name, {.IsVisible = false});
    EXPECT_EQ(aki.Heard(), "joined as 1, +ben");
    EXPECT_EQ(ben.Heard(), "joined as 2");
    EXPECT_EQ(cho.Heard(), "failed 2");
    EXPECT_TRUE(aki.IsMaster() && !ben.IsMaster());

    // These changes must outlive Aki's stay: Cho is refused below because the room is still
    // closed, and later reads HBS from it.
    aki.SetRoomProperties({{u"HBS"_s, true}});
    aki.SetRoomOpen(false);
    aki.LeaveRoom();
    EXPECT_EQ(ben.Heard(), "-aki");
    EXPECT_TRUE(ben.IsMaster());
    cho.JoinRoom(name);
    EXPECT_EQ(cho.Heard(), "failed 3");
    ben.SetRoomOpen(true);
    ben.SetNickName(u"benji"_s);
    cho.JoinRoom(name);
    // Number 1 is free again by now, yet the newcomer gets 3: a number isn't given out twice in a
    // room's life.
    EXPECT_EQ(cho.Heard(), "joined as 3");
    EXPECT_TRUE(cho.CurrentRoom()->Options.Properties[u"HBS"_s].toBool());
    EXPECT_EQ(cho.OtherPlayers().at(0).NickName, u"benji"_s);

    ben.Disconnect();
    EXPECT_EQ(ben.Heard(), "+cho, left, disconnected");
    // Asks for the same room from inside the leftRoom signal. Cho was the last one in, so the room
    // is gone when the request is answered, and the answer comes after the return to the master.
    QObject::connect(&cho, &RoomClient::leftRoom, [&] { EXPECT_TRUE(cho.JoinRoom(name)); });
    cho.LeaveRoom();
    EXPECT_EQ(cho.Heard(), "-benji, left, master, failed 32758");
}

TEST_F(Rooms, EachDeliveryReachesWhomItShouldInOrder)
{
    aki.JoinOrCreateRoom(u"r"_s, {});
    aki.Heard();
    // The second ready replaces the first among the kept calls and goes to the end, so a newcomer
    // gets avatar(2) and then ready(3). The pen call isn't kept, and Ben misses it.
    aki.Call(u"ready"_s, {1}, Delivery::OthersKept);
    aki.Call(u"avatar"_s, {2}, Delivery::OthersKept);
    aki.Call(u"ready"_s, {3}, Delivery::OthersKept);
    aki.Call(u"pen"_s, {4}, Delivery::Others);
    aki.Call(u"start"_s, {5}, Delivery::AllViaServer);
    aki.Call(u"score"_s, {6}, Delivery::All);
    // Delivery::All runs locally at once, while AllViaServer has to come back from the server, so
    // 6 is heard before 5 although it was sent after it.
    EXPECT_EQ(aki.Heard(), "1:score(6), 1:start(5)");

    ben.JoinRoom(u"r"_s);
    EXPECT_EQ(ben.Heard(), "joined as 2, 1:avatar(2), 1:ready(3)");
    ben.Call(u"start"_s, {7}, Delivery::AllViaServer);
    ben.Call(u"score"_s, {8}, Delivery::All);
    ben.Call(u"ready"_s, {9}, Delivery::OthersKept);
    EXPECT_EQ(aki.Heard(), "+ben, 2:start(7), 2:score(8), 2:ready(9)");

    // Aki's kept calls leave with Aki: Cho gets Ben's ready(9) but not avatar(2).
    aki.LeaveRoom();
    EXPECT_FALSE(aki.Call(u"late"_s, {}, Delivery::All));
    cho.JoinRoom(u"r"_s);
    EXPECT_EQ(cho.Heard(), "joined as 3, 2:ready(9)");
}

TEST_F(Rooms, OnlyASignedInPlayerEntersAndOnlyTheMasterChangesTheRoom)
{
    for (const QString& login : {QString(), u"madeUpToken"_s}) {
        RoomClient stranger([this](const QString&) { return endpoint.Open(); }, [login] { return login; });
        QString cause;
        QObject::connect(&stranger, &RoomClient::disconnected, [&](const QString& text) { cause = text; });
        stranger.Connect({});
        Pump([&] { return !cause.isEmpty(); });
        EXPECT_FALSE(stranger.IsConnectedAndReady()) << cause.toStdString();
    }

    for (const int size : {0, 3, 8}) {
        aki.JoinOrCreateRoom(u"friends"_s, {.IsVisible = false, .MaxPlayers = size});
        EXPECT_EQ(aki.Heard(), "failed 1") << "A battle is for one or two";
    }
    aki.JoinOrCreateRoom(u"friends"_s, {.IsVisible = false, .IsOpen = false});
    ben.JoinRoom(u"friends"_s);
    EXPECT_EQ(ben.Heard(), "failed 3");
    // Ben's own limit of one plays no part, because the room already exists: the answer is still
    // that it's closed.
    ben.JoinOrCreateRoom(u"friends"_s, {.MaxPlayers = 1});
    EXPECT_EQ(ben.Heard(), "failed 3") << "The first to come set the room up";
    aki.SetRoomOpen(true);
    aki.Heard();
    ben.SetNickName(u"\u202Eneb"_s);
    ben.JoinRoom(u"friends"_s);
    EXPECT_EQ(ben.Heard(), "joined as 2");
    EXPECT_EQ(aki.Heard(), "+") << "A name that turns text around is nobody's name";

    std::string guessed;
    // No room is called friend0 to friend39. The first tries are told so with 32758, and after a
    // number of them the answer turns to 1 and no longer tells whether a name exists.
    for (int guess = 0; guess < 40; ++guess) {
        cho.JoinRoom(u"friend%1"_s.arg(guess));
        guessed += cho.Heard() + ", ";
    }
    EXPECT_TRUE(guessed.find("failed 32758, failed 1") != std::string::npos && guessed.ends_with("failed 1, "))
        << "Names are not to be guessed: " << guessed;
    cho.JoinRoom(u"friends"_s);
    EXPECT_EQ(cho.Heard(), "failed 1") << "A name that is taken is no easier to guess";

    // Ben asks for both while Aki is still the master. After Aki's LeaveRoom() Ben would be the
    // master, and the changes would count.
    ben.SetRoomOpen(false);
    ben.SetRoomProperties({{u"HBS"_s, true}});
    aki.LeaveRoom();
    aki.Heard();
    aki.JoinRoom(u"friends"_s);
    EXPECT_EQ(aki.Heard(), "joined as 3") << "A guest changed nothing";
    EXPECT_FALSE(aki.CurrentRoom()->Options.Properties.contains(u"HBS"_s));
}

TEST(Lobby, FindsTheOldestMatchAmongRoomsOfEveryRate)
{
    constexpr int ROOMS = 3000;
    std::list<server::Room> rooms;
    server::Lobby lobby;
    for (int i = 0; i < ROOMS; ++i) {
        // Age and rate run in opposite directions: room 0 has rate 3000 and room 2999 has rate 1.
        // Between 1000 and 1010 the oldest room is therefore the one with rate 1010, number 3000 -
        // 1010 = 1990.
        const QCborMap properties{{u"C0"_s, ROOMS - i}, {u"C1"_s, u"k"_s}};
        lobby.Update(
            rooms.emplace_back(u"jp"_s, QString::number(i), RoomOptions{.Lobby = u"l"_s, .Properties = properties}));
    }
    const auto oldest = [&](qint64 low, qint64 high, const QString& key = u"k"_s, const QString& region = u"jp"_s) {
        const server::Room* room = lobby.Oldest(region, u"l"_s, 2, {low, high, key});
        return room ? room->Name().toStdString() : "none";
    };
    EXPECT_EQ(oldest(0, 100'000), "0");
    EXPECT_EQ(oldest(1000, 1010), "1990");
    EXPECT_EQ(oldest(1000, 1000), "2000");
    EXPECT_EQ(oldest(5000, 6000), "none");
    EXPECT_EQ(oldest(0, 100'000, u"other"_s), "none");
    EXPECT_EQ(oldest(0, 100'000, u"k"_s, u"eu"_s), "none");

    rooms.front().SetOpen(0, false);
    lobby.Update(rooms.front());
    EXPECT_EQ(oldest(0, 100'000), "1") << "A closed room is no match";
    rooms.front().SetOpen(0, true);
    lobby.Update(rooms.front());
    EXPECT_EQ(oldest(0, 100'000), "0") << "and keeps its age when it opens again";
    // Room 1 moves from rate 2999 to 5500. The key isn't given again and the room is still found
    // by it, so properties are merged and not replaced.
    std::next(rooms.begin())->SetProperties({{u"C0"_s, 5500}});
    lobby.Update(*std::next(rooms.begin()));
    EXPECT_EQ(oldest(5000, 6000), "1");
    lobby.Remove(rooms.front());
    EXPECT_EQ(oldest(0, 100'000), "1");
}

TEST(Lobby, FindsAMatchInFewStepsHoweverTheRoomsAreSpread)
{
    // The older half of the rooms lies below the range, and the younger half spreads over every rate in it: finding
    // the oldest match for certain would walk either half.
    constexpr int ROOMS = 40'000;
    constexpr int JOINS = 1'000;
    std::list<server::Room> rooms;
    server::Lobby lobby;
    for (int i = 0; i < ROOMS; ++i) {
        const QCborMap properties{{u"C0"_s, i}, {u"C1"_s, u"k"_s}};
        lobby.Update(
            rooms.emplace_back(u"jp"_s, QString::number(i), RoomOptions{.Lobby = u"l"_s, .Properties = properties}));
    }
    QElapsedTimer clock;
    clock.start();
    for (int join = 0; join < JOINS; ++join) {
        const server::Room* room = lobby.Oldest(u"jp"_s, u"l"_s, 2, {ROOMS / 2, ROOMS, u"k"_s});
        // Rates equal the numbers here, so 20000 or more means that the room fits. It needn't be
        // the oldest that does.
        ASSERT_TRUE(room && room->Name().toInt() >= ROOMS / 2);
    }
    EXPECT_LT(clock.elapsed(), 150) << "Walking half the rooms each time takes a hundred times as long";
}

TEST(SilentLinks, BothEndsNoticeWithoutBeingTold)
{
    ServerProcess frozen;
    ServerProcess alive;
    Visitor stranded(frozen.Endpoint(), u"stranded"_s);
    Visitor patient(alive.Endpoint(), u"patient"_s);
    stranded.JoinOrCreateRoom(u"r"_s, {});
    patient.JoinOrCreateRoom(u"r"_s, {});
    Pump([&] { return stranded.CurrentRoom() && patient.CurrentRoom(); });

    // A client whose timers never fire sends no heartbeat, and never hangs up either.
    Visitor mute(alive.Endpoint(), u"mute"_s);
    // Stopped once the visitor has connected, when the link's timers exist. Joining still works,
    // as sending a request needs none of them.
    for (QTimer* timer : mute.findChildren<QTimer*>())
        timer->stop();
    mute.JoinRoom(u"r"_s);
    Pump([&] { return patient.OtherPlayers().size() == 1; });
    // A stopped process keeps its sockets open, so the client gets no sign of a closed connection
    // and has to notice the silence itself.
    frozen.Process().Signal(SIGSTOP);

    Pump([&] { return !stranded.IsConnectedAndReady() && patient.OtherPlayers().empty(); });
    EXPECT_EQ(stranded.Heard(), "joined as 1, left, disconnected");
    EXPECT_EQ(patient.Heard(), "joined as 1, +mute, -mute") << "An idle player stays";
    EXPECT_EQ(alive.Process().WaitFor(u"(timed out)"_s), u"timed out"_s) << "Dropping a silent client is logged";
}

TEST(SilentLinks, LinksThatOpenTogetherBeatApart)
{
    // A crowd of links that opened at once, as after a server restarts, once beat at the same moment: a server's thread
    // then wrote hundreds of heartbeats while its players waited.
    constexpr int LINKS = 200;
    QWebSocketServer listener(u"beats"_s, QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QElapsedTimer clock;
    std::vector<qint64> firstBeats;
    QObject::connect(&listener, &QWebSocketServer::newConnection, [&] {
        while (QWebSocket* socket = listener.nextPendingConnection()) {
            socket->setParent(&listener);
            QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket, [&, socket] {
                firstBeats.push_back(clock.elapsed());
                socket->disconnect(socket);
            });
        }
    });
    std::vector<std::unique_ptr<WebSocketLink>> links;
    clock.start();
    for (int i = 0; i < LINKS; ++i)
        links.push_back(std::make_unique<WebSocketLink>(listener.serverUrl()));
    Pump([&] { return firstBeats.size() == LINKS || clock.elapsed() > 5000; });
    ASSERT_EQ(firstBeats.size(), LINKS) << "Each beats within two beats' time";
    // Counts the beats in the 100 ms from each beat on. The fullest such stretch can be taken to
    // start at a beat, so no other start needs a look. Beats at 10, 60, 109 and 110 ms give 3, as
    // 110 falls just outside the stretch that starts at 10. The limit is 200 / 5, so 39 together
    // still pass.
    size_t crowd = 0;
    for (const qint64 beat : firstBeats)
        crowd = std::max<size_t>(crowd, std::ranges::count_if(firstBeats, [&](qint64 other) {
                                     return other >= beat && other < beat + 100;
                                 }));
    EXPECT_LT(crowd, LINKS / 5) << "Most beats in any tenth of a second";
}

} // namespace
