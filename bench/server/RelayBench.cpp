#include "engine/Text.h"
#include "tests/harness/servers/ServerProcess.h"
#include "tests/harness/servers/TestClient.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int BATTLES = 250;
constexpr int CALLS_PER_SECOND = 30;
constexpr int SECONDS = 10;

/// A figure that the kernel keeps of a process.
double figureOf(qint64 process, const QString& file, const QString& pattern)
{
    QFile source(u"/proc/%1/%2"_s.arg(process).arg(file));
    source.open(QIODevice::ReadOnly);
    return QRegularExpression(pattern).match(QString::fromLatin1(source.readAll())).captured(1).toDouble();
}

/// Goal: p99 under 10 ms, in under 200 MB. The time runs from one player's call to the other's signal, so it
/// includes this process, which plays all 500 of them on one thread.
void Relay250Battles(benchmark::State& state)
{
    // A login a battle: each login may ask for only so many rooms by name, and 250 sign up faster than players do.
    ServerProcess server({u"--sign-ups"_s, u"0"_s});
    QElapsedTimer clock;
    std::vector<double> delays;
    std::vector<std::unique_ptr<net::RoomClient>> players;
    std::vector<QString> logins;
    for (int i = 0; i < BATTLES; ++i)
        logins.push_back(SignUp(server.Endpoint()));
    for (int i = 0; i < 2 * BATTLES; ++i) {
        net::RoomClient& player = *players.emplace_back(std::make_unique<net::RoomClient>(
            [&](auto) { return server.Endpoint().Open(); }, [login = logins[i / 2]] { return login; }));
        player.Connect({});
        Pump([&] { return player.IsConnectedAndReady(); });
        player.JoinOrCreateRoom(QString::number(i / 2), {});
        Pump([&] { return player.CurrentRoom().has_value(); });
        QObject::connect(&player, &net::RoomClient::called, [&](int, const QString&, const QCborArray& arguments) {
            delays.push_back(static_cast<double>(clock.nsecsElapsed() - arguments.at(0).toInteger()) / 1e6);
        });
    }

    const qint64 process = server.Process().Id();
    const auto busySeconds = [&] { return figureOf(process, u"schedstat"_s, uR"(^(\d+))"_s) / 1e9; };
    const double busyBefore = busySeconds();
    const qint64 perSecond = std::ssize(players) * CALLS_PER_SECOND;
    const qint64 total = perSecond * SECONDS;
    qint64 sent = 0;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    pace.callOnTimeout([&] {
        for (; sent < std::min(total, clock.elapsed() * perSecond / 1000); ++sent)
            players[sent % players.size()]->Call(u"RpcAddRemotePoint"_s,
                                                 {clock.nsecsElapsed(), 1.5f, -2.25f, 1.25f, -2.5f, 0.75f, false},
                                                 net::Delivery::Others);
    });
    for ([[maybe_unused]] auto round : state) {
        clock.start();
        pace.start(1);
        Pump([&] { return std::ssize(delays) == total; });
    }

    std::ranges::sort(delays);
    state.SetItemsProcessed(total);
    state.counters["p50_ms"] = delays[delays.size() / 2];
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    state.counters["server_MB"] = figureOf(process, u"status"_s, uR"(VmHWM:\s+(\d+))"_s) / 1024;
    state.counters["server_cores"] = (busySeconds() - busyBefore) / SECONDS;
}

} // namespace

BENCHMARK(Relay250Battles)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
