#include "engine/Text.h"
#include "net/protocol/LocalLink.h"
#include "server/Peer.h"
#include "server/Server.h"
#include "server/rooms/Room.h"
#include "tests/harness/servers/TestClient.h"

#include <QCborArray>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace net;

namespace {

/// What a client's end has seen. It lives in the test, since the server deletes the link of a client it drops.
struct Heard {
    qint64 Backlog = 0;
    bool IsClosed = false;
    int Deferred = 0;
};

/// A client's end that never takes what it is sent, so that all of it stays unsent on the server.
class DeafLink : public Link {
public:
    explicit DeafLink(Heard& heard) : heard(heard) {}

    void Send(const QByteArray& message) override
    {
        heard.Backlog += message.size();
        const std::optional<Message> decoded = Message::Decode(message);
        if (decoded && decoded->Kind == Operation::Failure &&
            decoded->ToResult().Failure().Code == ErrorCode::Unavailable)
            ++heard.Deferred;
    }
    qint64 Backlog() const override { return heard.IsClosed ? 0 : heard.Backlog; }
    void Ask(const QByteArray& request) { emit received(request); }

protected:
    void close() override { heard.IsClosed = true; }

private:
    Heard& heard;
};

void waitMs(int milliseconds)
{
    bool isOver = false;
    QTimer::singleShot(milliseconds, [&] { isOver = true; });
    Pump([&] { return isOver; });
}

// Each client that stops reading may hold about one answer; many such together hold only so much of the server's
// memory. Answers above a client's share wait with a transient error, and past the total those that read the slowest
// are dropped.
TEST(Unsent, AllClientsTogetherHoldOnlySoMuch)
{
    constexpr int DEAF_CLIENTS = 160;
    const std::pair<qsizetype, const char*> files[] = {
        {MAX_FILE_BYTES, "an answer larger than a client's share waits"},
        {MAX_FILE_BYTES - (64 << 10), "an answer within a client's share goes out, and then slow readers are dropped"},
    };
    for (const auto& [fileBytes, what] : files) {
        QTemporaryDir folder;
        server::Server server(server::Settings{.Database = folder.filePath(u"server.sqlite"_s)});
        TestClient owner(Endpoint{u"local"_s, [&] { return server.ConnectLocally(); }});
        const QString file = u"MyCourses/%1/1ABCDEF0.tsro"_s.arg(owner.Uid());
        ASSERT_TRUE(Await<Done>([&](auto done) { owner.Files.Put(file, QByteArray(fileBytes, 'x'), done); }));
        const QByteArray ask =
            Message::Request(Operation::FileGet, 1, owner.Accounts.Current()->Token, {{key::PATH, file}}).Encode();

        std::vector<Heard> deaf(DEAF_CLIENTS);
        std::vector<QPointer<DeafLink>> links;
        for (Heard& heard : deaf) {
            auto link = std::make_unique<DeafLink>(heard);
            links.emplace_back(link.get());
            server.Accept(std::move(link));
        }
        for (const QPointer<DeafLink>& link : links) {
            if (link)
                link->Ask(ask);
        }
        Pump([&] {
            return std::ranges::all_of(
                deaf, [](const Heard& heard) { return heard.Backlog > 0 || heard.Deferred > 0 || heard.IsClosed; });
        });
        waitMs(600); // The server looks at what all hold four times a second.

        qint64 held = 0;
        for (const Heard& heard : deaf)
            held += heard.IsClosed ? 0 : heard.Backlog;
        EXPECT_LE(held, server::MAX_UNSENT_TOTAL) << what;
        EXPECT_GT(held, server::MAX_UNSENT_TOTAL * 3 / 4) << what << ": only as many are refused as must";
        const auto deferred = std::ranges::count_if(deaf, [](const Heard& heard) { return heard.Deferred > 0; });
        const auto dropped = std::ranges::count_if(deaf, &Heard::IsClosed);
        EXPECT_GT(fileBytes == MAX_FILE_BYTES ? deferred : dropped, 0) << what;
        EXPECT_TRUE(owner.Ask(Operation::Me)) << what << ": a client that reads is served";
    }
}

// A room call's bytes, as many times as the room sends them out, count against its sender's rate: one sender's calls
// make others receive no more than it may send itself.
TEST(Unsent, ARoomCallCostsItsSenderWhatItSendsOthers)
{
    constexpr int RATE = 10; // Messages of 4 KiB a second, with bursts of 20 seconds' worth.
    constexpr qint64 BURST_BYTES = RATE * 20 * 4096;
    const QString pen(10'000, u'p');
    for (const auto& [delivery, recipients] : {std::pair(Delivery::Others, 1), std::pair(Delivery::AllViaServer, 2)}) {
        QObject owner;
        server::Tallies tallies;
        auto [hostEnd, host] = LocalLink::CreatePair();
        auto [guestEnd, guest] = LocalLink::CreatePair();
        auto* hostPeer = new server::Peer(std::move(hostEnd), RATE, tallies, &owner);
        auto* guestPeer = new server::Peer(std::move(guestEnd), RATE, tallies, &owner);
        server::Room room(u"jp"_s, u"room"_s, {});
        const int hostNumber = room.Add(*hostPeer, {});
        room.Add(*guestPeer, {});
        int received = 0;
        bool isHostClosed = false;
        QObject::connect(guest.get(), &Link::received, [&](const QByteArray& bytes) {
            received += Message::Decode(bytes)->Kind == Operation::RoomCalled ? 1 : 0;
        });
        QObject::connect(host.get(), &Link::closed, [&] { isHostClosed = true; });

        for (int call = 0; call < 1000; ++call)
            room.Call(hostNumber, u"pen"_s, QCborArray{pen}, delivery);
        waitMs(100);
        EXPECT_TRUE(isHostClosed) << recipients << " recipients";
        EXPECT_NEAR(static_cast<double>(received) * pen.size() * recipients, BURST_BYTES, 2 * pen.size() * recipients)
            << recipients << " recipients";
    }
}

} // namespace
