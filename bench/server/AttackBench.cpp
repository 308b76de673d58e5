#include "engine/Text.h"
#include "server/storage/Database.h"
#include "tests/harness/servers/ServerProcess.h"
#include "tests/harness/servers/TestClient.h"
#include "tests/support/TestProcess.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int ATTACK_SECONDS = 10;
constexpr int SAVE_INTERVAL_MS = 100;
constexpr int CALL_INTERVAL_MS = 33;

double peakMegabytes(qint64 process)
{
    QFile status(u"/proc/%1/status"_s.arg(process));
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(uR"(VmHWM:\s+(\d+))"_s)
               .match(QString::fromLatin1(status.readAll()))
               .captured(1)
               .toDouble() /
           1024;
}

double percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

/// A player beside the attack: it saves a counter and reads the leaderboard, and plays a battle with a friend whose
/// calls come back through the server. It notes how long each answer and each call took.
class Player {
public:
    explicit Player(const net::Endpoint& server)
        : storage(server), login(storage.Accounts.Current()->Token),
          host([server](const QString&) { return server.Open(); }, [this] { return login; }),
          guest([server](const QString&) { return server.Open(); }, [this] { return login; })
    {
        for (net::RoomClient* side : {&host, &guest}) {
            side->Connect({});
            Pump([&] { return side->IsConnectedAndReady(); });
            side->JoinOrCreateRoom(u"beside the siege"_s, {});
            Pump([&] { return side->CurrentRoom().has_value(); });
        }
        Pump([&] { return !host.OtherPlayers().empty(); });
        QObject::connect(
            &host, &net::RoomClient::called, [this](int sender, const QString&, const QCborArray& arguments) {
                if (sender != host.LocalPlayerNumber())
                    return;
                ++echoes;
                RelayMs.push_back(static_cast<double>(clock.nsecsElapsed() - arguments.at(0).toInteger()) / 1e6);
            });
        clock.start();
    }

    /// Plays until `isOver`, and then until every answer and call has come back. It notes times only once
    /// `isTimed`, so that the attack's setting up does not count, and yet the player is busy when the attack begins.
    void PlayUntil(const std::function<bool()>& isTimed, const std::function<bool()>& isOver)
    {
        QTimer start;
        start.callOnTimeout([&] {
            if (!isTimed())
                return;
            start.stop();
            StorageMs.clear();
            RelayMs.clear();
            Unanswered = 0;
        });
        start.start(CALL_INTERVAL_MS);
        QTimer saves;
        saves.callOnTimeout([this] { save(); });
        saves.start(SAVE_INTERVAL_MS);
        QTimer calls;
        calls.setTimerType(Qt::PreciseTimer);
        calls.callOnTimeout([this] {
            ++CallsSent;
            host.Call(u"tick"_s, {clock.nsecsElapsed()}, net::Delivery::AllViaServer);
        });
        calls.start(CALL_INTERVAL_MS);
        Pump(isOver);
        saves.stop();
        calls.stop();
        // Whatever is still unanswered may take the client's own time-out to come.
        const qint64 end = clock.elapsed();
        Pump([&] {
            const bool hasSettled = storage.Wire.IsIdle() && echoes == CallsSent;
            return hasSettled || clock.elapsed() > end + 30'000;
        });
    }

    /// Saves that were acknowledged and yet are not in the database.
    int LostWrites()
    {
        const net::TreeValue value = storage.Data().value(u"saves"_s);
        const auto* stored = std::get_if<int>(&value);
        return stored && *stored >= lastAcknowledged ? 0 : lastAcknowledged - (stored ? *stored : 0);
    }

    std::vector<double> StorageMs;
    std::vector<double> RelayMs;
    int Unanswered = 0;
    int CallsSent = 0;
    int echoes = 0;

private:
    void save()
    {
        const qint64 start = clock.nsecsElapsed();
        const int value = ++saves;
        const auto done = [this, start](bool isAcknowledged) {
            StorageMs.push_back(static_cast<double>(clock.nsecsElapsed() - start) / 1e6);
            Unanswered += isAcknowledged ? 0 : 1;
        };
        storage.Tree.Update(u"users/"_s + storage.Uid(), {{u"saves"_s, value}},
                            [this, value, done](const auto& result) {
                                if (result)
                                    lastAcknowledged = std::max(lastAcknowledged, value);
                                done(static_cast<bool>(result));
                            });
        net::DocumentQuery top{u"LeaderBoard_Season01"_s, u"PUNS_Rate"_s, 20};
        const qint64 asked = clock.nsecsElapsed();
        storage.Documents.Query(top, [this, asked](const auto& result) {
            StorageMs.push_back(static_cast<double>(clock.nsecsElapsed() - asked) / 1e6);
            Unanswered += result ? 0 : 1;
        });
    }

    QElapsedTimer clock;
    TestClient storage;
    QString login;
    net::RoomClient host;
    net::RoomClient guest;
    int saves = 0;
    int lastAcknowledged = 0;
};

/// Goals, for the player beside the attack: p99 under 50 ms for storage and for the relay, no acknowledged write
/// lost; and the server under 300 MB at its peak.
void Attack(benchmark::State& state, const QString& attack)
{
    ServerProcess server;
    Player player(server.Endpoint());
    for ([[maybe_unused]] auto round : state) {
        // The player is already playing when the attack begins, as it would be.
        ChildProcess siege(TestProcess::BuildPath(u"tests/server_siege"_s),
                           {attack, server.Url(), QString::number(ATTACK_SECONDS)});
        player.PlayUntil([&] { return siege.Output().contains(u"ready"_s); },
                         [&] { return siege.Output().contains(u"done"_s) || !siege.IsRunning(); });
    }
    state.counters["storage_p99_ms"] = percentile(player.StorageMs, 99);
    state.counters["relay_p99_ms"] = percentile(player.RelayMs, 99);
    state.counters["unanswered"] = player.Unanswered;
    state.counters["lost_writes"] = player.LostWrites();
    state.counters["server_peak_MB"] = peakMegabytes(server.Process().Id());
    // What an attack leaves behind in the database.
    server::Database stored(server.Database());
    for (const char* table : {"users", "tokens", "events"})
        state.counters[std::string(table) + "_stored"] =
            stored.Run(u"SELECT COUNT(*) FROM "_s + QLatin1String(table)).value(0).value(0).toDouble();
}

} // namespace

BENCHMARK_CAPTURE(Attack, lobby, u"lobby"_s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Attack, uploads, u"uploads"_s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Attack, hoard, u"hoard"_s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Attack, sign_ups, u"sign-ups"_s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Attack, events, u"events"_s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Attack, strangers, u"strangers"_s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
