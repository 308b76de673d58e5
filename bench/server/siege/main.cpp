// Attacks a server on this machine for a bounded time, as `server_siege ATTACK URL SECONDS`, and prints "ready" once
// it has set up and "done" when it stops. server_bench runs each attack beside a player and times the player. Every
// attack stays within the per-connection rate limit, and the only target it takes is a loopback address.

#include "engine/Text.h"
#include "net/protocol/Keys.h"
#include "net/protocol/Secrets.h"
#include "net/protocol/WebSocketLink.h"
#include "server/EpollDispatcher.h"
#include "tests/harness/servers/DeafSocket.h"
#include "tests/harness/servers/TestClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>

#include <iostream>
#include <list>
#include <sys/resource.h>

using namespace net;

namespace {

/// A link that reads, and says something now and then.
struct Talker {
    explicit Talker(const QUrl& server) : Link(std::make_unique<WebSocketLink>(server))
    {
        QObject::connect(Link.get(), &Link::received, [this](const QByteArray& bytes) {
            const std::optional<Message> message = Message::Decode(bytes);
            if (message && message->Kind == Operation::RoomConnected && WhenAdmitted)
                std::exchange(WhenAdmitted, {})();
        });
    }

    void Send(Operation operation, const QCborMap& body, const QString& token = {})
    {
        Link->Send(Message::Request(operation, 0, token, body).Encode());
    }

    std::unique_ptr<WebSocketLink> Link;
    std::function<void()> WhenAdmitted;
};

/// Runs `step` every `intervalMs` until the time is up.
void every(int intervalMs, int seconds, const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    pace.callOnTimeout(step);
    pace.start(intervalMs);
    Pump([&] { return clock.elapsed() > seconds * 1000; });
}

void ready()
{
    std::cout << "ready" << std::endl;
}

/// 3,000 rooms of every rate, and four links that ask 400 random joins a second between them.
void lobby(const QUrl& server, int seconds)
{
    constexpr int ROOMS = 3000;
    constexpr int JOINERS = 4;
    constexpr int JOINS_PER_TICK = 4;
    const QString token = SignUp(Endpoint::At(server));
    std::list<Talker> holders;
    int created = 0;
    for (int i = 0; i < ROOMS; ++i) {
        Talker& holder = holders.emplace_back(server);
        holder.WhenAdmitted = [&holder, &created, i] {
            RoomOptions options{.Lobby = u"customSqlLobby"_s, .Properties = {{u"C0"_s, i}, {u"C1"_s, u"SIEGE"_s}}};
            holder.Send(Operation::RoomCreate, options.ToCbor());
            ++created;
        };
        holder.Send(Operation::RoomConnect, {}, token);
        // Handshakes wait in a queue of a thousand.
        if (i % 500 == 499)
            Pump([&] { return created > i - 100; });
    }
    Pump([&] { return created == ROOMS; });
    std::list<Talker> joiners;
    int admitted = 0;
    for (int i = 0; i < JOINERS; ++i) {
        Talker& joiner = joiners.emplace_back(server);
        joiner.WhenAdmitted = [&admitted] { ++admitted; };
        joiner.Send(Operation::RoomConnect, {}, token);
    }
    Pump([&] { return admitted == JOINERS; });
    ready();
    int tick = 0;
    every(10, seconds, [&] {
        for (Talker& joiner : joiners) {
            // Every rate, under a key that no room has, and so a walk past every room where they are not indexed.
            const QString filter = u"C0 BETWEEN 0 AND 100000 AND C1 = 'SIEGE%1'"_s.arg(++tick % JOINS_PER_TICK);
            joiner.Send(Operation::RoomJoinRandom,
                        {{key::LOBBY, u"customSqlLobby"_s}, {key::MAX_PLAYERS, 2}, {key::FILTER, filter}});
        }
    });
}

/// Six anonymous users who each replace their tree with 8 MiB, again and again.
void uploads(const QUrl& server, int seconds)
{
    constexpr int USERS = 6;
    constexpr int KEYS = 40'000;
    net::TreeNode tree;
    for (int i = 0; i < KEYS; ++i)
        tree.insert(u"key%1"_s.arg(i), QString(190, u'x'));
    std::vector<std::unique_ptr<TestClient>> users;
    for (int i = 0; i < USERS; ++i)
        users.push_back(std::make_unique<TestClient>(Endpoint::At(server)));
    ready();
    std::function<void(TestClient&)> upload = [&](TestClient& user) {
        user.Tree.Replace(u"users/"_s + user.Uid(), tree, [&](const Result<Done>&) { upload(user); });
    };
    for (const auto& user : users)
        upload(*user);
    every(100, seconds, [] {});
}

/// Rooms whose guest never reads what the host floods it with, and links that ask for megabytes and never read them.
void hoard(const QUrl& server, int seconds)
{
    constexpr int ROOMS = 40;
    constexpr int FILE_HOARDERS = 16;
    constexpr int CALL_BYTES = 15'000;
    TestClient owner(Endpoint::At(server));
    const QString file = u"MyCourses/%1/1ABCDEF0.tsro"_s.arg(owner.Uid());
    Await<Done>([&](auto done) { owner.Files.Put(file, QByteArray(MAX_FILE_BYTES, 'x'), done); });
    // A login a room, since each login may ask for only so many rooms by name.
    std::vector<QString> logins;
    for (int i = 0; i < ROOMS; ++i)
        logins.push_back(SignUp(Endpoint::At(server)));

    std::vector<std::unique_ptr<RoomClient>> hosts;
    std::vector<std::unique_ptr<DeafSocket>> guests(ROOMS);
    const auto seatGuest = [&](int room) {
        auto& guest = guests[room] = std::make_unique<DeafSocket>(server);
        guest->Send(Message::Request(Operation::RoomConnect, 0, logins[room], {}).Encode());
        QTimer::singleShot(200, guest.get(), [&guest, room] {
            guest->Send(Message::Event(Operation::RoomJoin, {{key::NAME, u"hoard%1"_s.arg(room)}}).Encode());
        });
    };
    for (int i = 0; i < ROOMS; ++i) {
        RoomClient& host = *hosts.emplace_back(std::make_unique<RoomClient>(
            [&](const QString&) { return Endpoint::At(server).Open(); }, [login = logins[i]] { return login; }));
        host.Connect({});
        Pump([&] { return host.IsConnectedAndReady(); });
        host.JoinOrCreateRoom(u"hoard%1"_s.arg(i), {});
        Pump([&] { return host.CurrentRoom().has_value(); });
        QObject::connect(&host, &RoomClient::playerLeft, [&, i] { seatGuest(i); });
        seatGuest(i);
    }
    std::vector<std::unique_ptr<DeafSocket>> hoarders(FILE_HOARDERS);
    // Each under a login of its own, so that no user's rate limit stands in for the server's memory bounds.
    std::vector<QByteArray> asks;
    for (int i = 0; i < FILE_HOARDERS; ++i)
        asks.push_back(
            Message::Request(Operation::FileGet, 1, SignUp(Endpoint::At(server)), {{key::PATH, file}}).Encode());
    ready();
    every(10, seconds, [&] {
        for (const auto& host : hosts) {
            if (!host->OtherPlayers().empty())
                host->Call(u"RpcAddRemotePoint"_s, {QString(CALL_BYTES, u'p')}, Delivery::Others);
        }
        for (size_t i = 0; i < hoarders.size(); ++i) {
            if (!hoarders[i] || !hoarders[i]->IsConnected()) {
                hoarders[i] = std::make_unique<DeafSocket>(server);
                for (int request = 0; request < 30; ++request)
                    hoarders[i]->Send(asks[i]);
            }
        }
    });
}

/// Sign-ups as fast as the rate limit allows, some of them the same attempt again and again.
void signUps(const QUrl& server, int seconds)
{
    constexpr int LINKS = 4;
    std::list<Talker> links;
    for (int i = 0; i < LINKS; ++i)
        links.emplace_back(server);
    const QString repeated = RandomAlphanumeric(SECRET_LENGTH);
    ready();
    int round = 0;
    every(10, seconds, [&] {
        for (Talker& link : links) {
            const QString attempt = ++round % 2 == 0 ? repeated : RandomAlphanumeric(SECRET_LENGTH);
            link.Send(Operation::SignInAnonymously, {{key::ATTEMPT, attempt}});
        }
    });
}

/// One user's analytics, from four links, as fast as the rate limit allows.
void events(const QUrl& server, int seconds)
{
    constexpr int LINKS = 4;
    const QString token = SignUp(Endpoint::At(server));
    std::list<Talker> links;
    for (int i = 0; i < LINKS; ++i)
        links.emplace_back(server);
    const QCborMap event{{key::NAME, u"LetterResult"_s}, {key::FIELDS, QCborMap{{u"text"_s, QString(1500, u'e')}}}};
    ready();
    every(10, seconds, [&] {
        for (Talker& link : links)
            link.Send(Operation::EventAppend, event, token);
    });
}

/// Links that try the rooms with no login, or with names and properties that only a master may set.
void strangers(const QUrl& server, int seconds)
{
    constexpr int LINKS = 50;
    std::list<Talker> links;
    ready();
    every(20, seconds, [&] {
        links.emplace_back(server).Send(Operation::RoomConnect, {});
        if (std::ssize(links) > LINKS)
            links.pop_front();
        for (Talker& link : links)
            link.Send(Operation::RoomJoinOrCreate, {{key::NAME, u"friends"_s}, {key::MAX_PLAYERS, 8}});
    });
}

const std::map<QString, void (*)(const QUrl&, int)> ATTACKS{
    {u"lobby"_s, lobby},      {u"uploads"_s, uploads}, {u"hoard"_s, hoard},
    {u"sign-ups"_s, signUps}, {u"events"_s, events},   {u"strangers"_s, strangers},
};

} // namespace

int main(int argc, char** argv)
{
    // Thousands of links would otherwise take the attacker's loop, and the attack would fall short of its rate.
    QCoreApplication::setEventDispatcher(new server::EpollDispatcher);
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QUrl server(arguments.value(2));
    const int seconds = arguments.value(3).toInt();
    if (!ATTACKS.contains(arguments.value(1)) || !QHostAddress(server.host()).isLoopback() || seconds <= 0 ||
        seconds > 60) {
        std::cerr << "usage: server_siege ATTACK ws://127.0.0.1:PORT SECONDS (at most 60)\n";
        return EXIT_FAILURE;
    }
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    ATTACKS.at(arguments.value(1))(server, seconds);
    std::cout << "done" << std::endl;
    return EXIT_SUCCESS;
}
