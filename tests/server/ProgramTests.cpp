#include "tests/harness/servers/DeafSocket.h"
#include "tests/harness/servers/ServerProcess.h"
#include "tests/harness/servers/TestClient.h"
#include "tests/support/EngineTest.h"

#include "server/storage/Database.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QWebSocket>

#include <csignal>

using namespace net;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool IS_SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool IS_SANITIZED = true;
#else
constexpr bool IS_SANITIZED = false;
#endif
#else
constexpr bool IS_SANITIZED = false;
#endif

/// A client that speaks WebSocket and nothing above it.
class RawClient : public QWebSocket {
public:
    explicit RawClient(const ServerProcess& server)
    {
        open(QUrl(server.Url()));
        Pump([this] { return state() == QAbstractSocket::ConnectedState; });
    }

    void AwaitHangUp()
    {
        Pump([this] { return state() == QAbstractSocket::UnconnectedState; });
    }
};

TEST(ServerProgram, ExplainsItselfAndStopsCleanly)
{
    ServerProcess server;
    EXPECT_TRUE(server.Operate({u"--help"_s}).Output.contains(u"comments accept"));
    const std::pair<QStringList, QString> mistakes[] = {
        {{u"--listen"_s, u"0.0.0.0"_s}, u"unencrypted"_s},
        {{u"--port"_s, QString::number(QUrl(server.Url()).port())}, u"Cannot listen"_s},
        {{u"--port"_s, u"http"_s}, u"--port"_s},
        {{u"--issuer"_s, u"http://example.org"_s}, u"https"_s},
        {{u"--database"_s, u"postgresql://me:hunter2@127.0.0.1:1/x"_s}, u"refused"_s},
        {{u"--certificate"_s, u"/dev/null"_s}, u"--certificate"_s},
        {{u"comments"_s, u"accept"_s}, u"KANJI UID"_s},
        {{u"users"_s, u"block"_s, u"nobody"_s}, u"no such user"_s},
    };
    for (const auto& [arguments, message] : mistakes) {
        const ServerProcess::Outcome outcome = server.Operate(arguments);
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_TRUE(outcome.Output.contains(message) && !outcome.Output.contains(u"hunter2"))
            << outcome.Output.toStdString();
    }

    TestClient client(server.Endpoint());
    EXPECT_TRUE(client.Ask(Operation::IdentityProviderGet, {{key::PROVIDER, u"google"_s}})
                    .FailedWith(ErrorCode::NotConfigured));
    server.Process().Signal(SIGTERM);
    EXPECT_EQ(server.Process().Finish(), 0);
}

TEST(ServerProgram, ServesTlsToClientsThatTrustItsCertificate)
{
    const QTemporaryDir folder;
    const QString certificate = folder.filePath(u"certificate.pem"_s);
    const QString key = folder.filePath(u"key.pem"_s);
    ChildProcess openssl(u"openssl"_s, u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
                                       "-addext subjectAltName=IP:127.0.0.1"_s.split(u' ')
                                           << u"-out"_s << certificate << u"-keyout"_s << key);
    ASSERT_EQ(openssl.Finish(), 0);
    const ServerProcess server({u"--certificate"_s, certificate, u"--key"_s, key});
    ASSERT_TRUE(server.Url().startsWith(u"wss://"));
    EXPECT_THROW(TestClient{server.Endpoint()}, std::runtime_error);

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificates(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_NO_THROW(TestClient{server.Endpoint()});
    QSslConfiguration::setDefaultConfiguration(usual);
}

TEST(ServerProgram, HangsUpOnAbuseAndKeepsServingTheRest)
{
    ServerProcess server;
    TestClient player(server.Endpoint());
    const QByteArray valid = Message::Request(Operation::ConfigurationGet, 1, {}, {}).Encode();
    const QByteArray abuses[] = {
        QByteArray(MAX_REQUEST_BYTES + 1, 'x'), valid.chopped(1), QByteArray(100'000, '\x81'), // Arrays within arrays.
        QByteArray::fromHex("85010a01405b7fffffffffffffff"), // A body that claims to be exabytes long.
    };
    for (const QByteArray& abuse : abuses) {
        RawClient abuser(server);
        abuser.sendBinaryMessage(abuse);
        abuser.AwaitHangUp();
        EXPECT_TRUE(player.Ask(Operation::Me));
    }

    QTcpSocket halfAHandshake;
    halfAHandshake.connectToHost(u"127.0.0.1"_s, QUrl(server.Url()).port());
    halfAHandshake.write("GET / HTTP/1.1\r\nHost: " + QByteArray(1 << 20, 'x'));
    RawClient flooder(server);
    for (int i = 0; i < 50'000; ++i)
        flooder.sendBinaryMessage(Message::Event(Operation::RoomLeave).Encode());
    flooder.AwaitHangUp();
    EXPECT_TRUE(player.Ask(Operation::Me));

    const QCborMap file{{key::PATH, u"MyCourses/%1/1ABCDEF0.tsro"_s.arg(player.Uid())},
                        {key::CONTENT, QByteArray(MAX_FILE_BYTES, 'x')}};
    ASSERT_TRUE(player.Ask(Operation::FilePut, file));
    RawClient hoarder(server);
    const QString token = TestClient(server.Endpoint()).Accounts.Current()->Token;
    for (int i = 0; i < 60; ++i)
        hoarder.sendBinaryMessage(Message::Request(Operation::FileGet, i, token, {*file.begin()}).Encode());
    hoarder.flush();
    server.Process().WaitFor(u"stopped reading"_s); // Blocks, so nothing is read meanwhile.
    EXPECT_EQ(server.Process().Output().count(u"cannot be read"), 1) << "Repeats are counted, not written";
    EXPECT_TRUE(server.Process().Output().contains(u"too fast"));
    EXPECT_TRUE(player.Ask(Operation::Me));
}

TEST(ServerProgram, DropsARoomGuestThatStopsReadingAndKeepsItsMemory)
{
    ServerProcess server({u"--rate-limit"_s, u"0"_s});
    const QString login = SignUp(server.Endpoint());
    RoomClient host([&](const QString&) { return server.Endpoint().Open(); }, [&] { return login; });
    host.Connect({});
    Pump([&] { return host.IsConnectedAndReady(); });
    host.JoinOrCreateRoom(u"flood"_s, {});
    Pump([&] { return host.CurrentRoom().has_value(); });
    DeafSocket guest(QUrl(server.Url()));
    guest.Send(Message::Request(Operation::RoomConnect, 0, login, {}).Encode());
    Pump([&] { return guest.IsConnected(); });
    QTimer::singleShot(300, [&] {
        guest.Send(Message::Event(Operation::RoomJoin, {{key::NAME, u"flood"_s}}).Encode());
    });
    Pump([&] { return !host.OtherPlayers().empty(); });

    QTimer flood;
    flood.callOnTimeout([&] { host.Call(u"pen"_s, {QString(15'000, u'p')}, Delivery::Others); });
    flood.start(1);
    Pump([&] { return host.OtherPlayers().empty(); });
    EXPECT_TRUE(server.Process().Output().contains(u"stopped reading"));
    QFile status(u"/proc/%1/status"_s.arg(server.Process().Id()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QString figures = QString::fromLatin1(status.readAll());
    // Under the sanitizers the server's own memory is several times larger, and says nothing of what it holds.
    if (!IS_SANITIZED) {
        EXPECT_LT(QRegularExpression(uR"(VmHWM:\s+(\d+))"_s).match(figures).captured(1).toLongLong(), 40 << 10)
            << "What it may hold for one client is far below what it may send one";
    }
    EXPECT_TRUE(host.IsConnectedAndReady()) << "The sender stays";
}

TEST(ServerProgram, DropsTheLinksThatHoldTheMostOfUnfinishedRequests)
{
    ServerProcess server;
    TestClient player(server.Endpoint());
    // Each begins a request of 6 MiB and never ends it: together more than the server keeps of such.
    constexpr int HOARDERS = 12;
    constexpr int FRAMES = 192;
    const QByteArray part(32 << 10, 'x');
    std::vector<std::unique_ptr<DeafSocket>> hoarders;
    for (int i = 0; i < HOARDERS; ++i) {
        DeafSocket& hoarder = *hoarders.emplace_back(std::make_unique<DeafSocket>(QUrl(server.Url())));
        Pump([&] { return hoarder.IsConnected(); });
        for (int frame = 0; frame < FRAMES; ++frame)
            hoarder.SendPart(part, frame == 0);
    }
    Pump([&] { return server.Process().Output().contains(u"unfinished request"_s); });
    Pump([&] { return std::ranges::count_if(hoarders, [](const auto& h) { return !h->IsConnected(); }) > 0; });
    EXPECT_GT(std::ranges::count_if(hoarders, [](const auto& h) { return h->IsConnected(); }), 0)
        << "Only as many go as must";

    const QByteArray tooLarge(33 << 10, 'x'); // Larger than the frames that the game sends.
    DeafSocket oneFrame(QUrl(server.Url()));
    Pump([&] { return oneFrame.IsConnected(); });
    oneFrame.Send(tooLarge);
    Pump([&] { return !oneFrame.IsConnected(); });

    net::TreeNode tree;
    for (int i = 0; i < 5'000; ++i)
        tree.insert(u"key%1"_s.arg(i), QString(190, u'x'));
    EXPECT_TRUE(Await<Done>([&](auto done) { player.Tree.Replace(u"users/"_s + player.Uid(), tree, done); }))
        << "A player's upload of 1 MiB still arrives";
}

TEST(ServerProgram, ANewPlayerIsNotKeptWaitingBehindOthersLargeWrites)
{
    ServerProcess server;
    TestClient player(server.Endpoint());
    net::TreeNode tree;
    for (int i = 0; i < 40'000; ++i)
        tree.insert(u"key%1"_s.arg(i), QString(190, u'x'));
    std::vector<std::unique_ptr<TestClient>> uploaders;
    int uploads = 0;
    for (int i = 0; i < 4; ++i) {
        TestClient& uploader = *uploaders.emplace_back(std::make_unique<TestClient>(server.Endpoint()));
        for (int round = 0; round < 2; ++round)
            uploader.Tree.Replace(u"users/"_s + uploader.Uid(), tree, [&](const Result<Done>&) { ++uploads; });
    }
    QTimer playing; // A player who keeps saving keeps the writer busy with small requests.
    playing.callOnTimeout([&] { player.Write({{u"saves"_s, 1}}); });
    playing.start(50);

    QElapsedTimer clock;
    clock.start();
    TestClient newcomer(server.Endpoint());
    EXPECT_LT(clock.elapsed(), 2000) << "Eight uploads of 8 MiB take some eight seconds of the writer";
    clock.restart();
    EXPECT_TRUE(newcomer.Write({{u"first"_s, 1}}));
    EXPECT_LT(clock.elapsed(), 2000);
    playing.stop();
    Pump([&] { return uploads >= 2; });
    int uploadsBefore = -1;
    newcomer.Tree.Replace(u"users/"_s + newcomer.Uid(), tree, [&](const Result<Done>&) { uploadsBefore = uploads; });
    Pump([&] { return uploads == 8 && uploadsBefore >= 0; });
    EXPECT_LE(uploadsBefore, 4) << "A newcomer's upload goes before the uploads of those who have had their turn";
    EXPECT_EQ(uploaders.front()->Data().size(), 40'000) << "The large writes wait, and then go through";
}

TEST(ServerProgram, MakesOnlySoManyUsersAMinuteAndForgetsThoseWhoNeverStoredAnything)
{
    ServerProcess server({u"--sign-ups"_s, u"3"_s});
    {
        server::Database database(server.Database());
        database.Run("INSERT INTO users (id, created) VALUES ('forgotten', 0), ('kept', ?)",
                     {QDateTime::currentSecsSinceEpoch()});
        database.Run("INSERT INTO tokens VALUES ('forgotten token', 'forgotten', 0), ('kept token', 'kept', 0)");
    }
    std::vector<std::unique_ptr<TestClient>> players;
    for (int i = 0; i < 3; ++i)
        players.push_back(std::make_unique<TestClient>(server.Endpoint()));
    TestClient late(server.Endpoint(), TestClient::Start::WithoutLogin);
    const Result<Login> refused = Await<Login>([&](auto done) { late.Accounts.SignInAnonymously(done); });
    EXPECT_TRUE(refused.FailedWith(ErrorCode::RateLimited) && refused.Failure().IsTransient())
        << "The game tries again a little later";

    const QList<server::Database::Row> left =
        server::Database(server.Database()).Run("SELECT id FROM users WHERE id IN ('forgotten', 'kept')");
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0][0].toString(), u"kept"_s);
    const QList<server::Database::Row> tokens =
        server::Database(server.Database()).Run("SELECT owner FROM tokens WHERE owner IN ('forgotten', 'kept')");
    ASSERT_EQ(tokens.size(), 1) << "A forgotten user's login goes with it";
    EXPECT_EQ(tokens[0][0].toString(), u"kept"_s);
}

TEST(Connection, AnUnansweredRequestFailsOnTheCallersClock)
{
    ServerProcess server;
    TestClient client(server.Endpoint());
    server.Process().Signal(SIGSTOP);
    std::optional<Result<QCborMap>> answer;
    client.Wire.Request(Operation::Me, {}, [&](const Result<QCborMap>& result) { answer = result; });
    client.Advance(Connection::TIME_OUT - 1);
    EXPECT_FALSE(answer);
    client.Advance(2);
    EXPECT_TRUE(answer && answer->FailedWith(ErrorCode::Unavailable));

    server.Process().Signal(SIGCONT);
    EXPECT_TRUE(client.Ask(Operation::Me));
}

} // namespace
