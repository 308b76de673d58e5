#include "engine/Text.h"
#include "server/storage/DocumentTable.h"
#include "tests/harness/servers/PostgresProcess.h"
#include "tests/harness/servers/ServerProcess.h"
#include "tests/harness/servers/TestClient.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const QString BOARD = u"LeaderBoard_Season01"_s;
const QDateTime SEASON_START({2026, 1, 1}, {0, 0});
constexpr int SEASON_DAYS = 100;

/// A server process on the database that the benchmark's first argument names, and a client over loopback.
struct Deployment {
    explicit Deployment(const benchmark::State& state)
        : Postgres(state.range(0) == 1 ? std::make_unique<PostgresProcess>(PostgresProcess::Disk::Synced) : nullptr),
          Server({u"--rate-limit"_s, u"0"_s}, Postgres ? Postgres->CreateDatabase() : QString())
    {
    }

    std::unique_ptr<PostgresProcess> Postgres;
    ServerProcess Server;
    TestClient Client{Server.Endpoint()};
};

void fillBoard(const QString& location, int players)
{
    server::Database database(location);
    server::DocumentTable table(database);
    std::mt19937 random(1); // NOLINT(cert-msc*)
    database.Transact([&] {
        for (int i = 0; i < players; ++i) {
            const QString uid = u"player%1"_s.arg(i);
            const QDateTime played = SEASON_START.toUTC().addSecs(qint64(random() % (SEASON_DAYS * 86'400)));
            database.Run("INSERT INTO users (id, created) VALUES (?, 0)", {uid});
            table.Write({{server::CollectionKind::LeaderBoard, BOARD}, uid}, {},
                        {QCborMap{{u"PlayerName"_s, u"なまえ"_s},
                                  {u"AvatarParts"_s, QString(100, u'x')},
                                  {u"PUNS_Rate"_s, 1531 + qint64(random() % 900)},
                                  {u"PUNS_B_Date"_s, net::Timestamp(played)}}});
        }
    });
    if (database.IsPostgres())
        database.Execute("VACUUM ANALYZE"); // It would do so by itself within a minute.
}

/// Goal: under 10 ms. The period's length decides which index serves the query, so several are timed.
void TopTwentyOf100000(benchmark::State& state)
{
    Deployment deployment(state);
    fillBoard(deployment.Server.Database(), 100'000);
    TestClient client(deployment.Server.Endpoint()); // The first one was silent for too long meanwhile.
    const QDateTime now = SEASON_START.addDays(SEASON_DAYS);
    const std::pair<const char*, int> periods[] = {
        {"all_time_ms", 0}, {"month_ms", 720}, {"three_days_ms", 72}, {"day_ms", 24}, {"hour_ms", 1}};
    for ([[maybe_unused]] auto round : state) {
        for (const auto& [name, hours] : periods) {
            net::DocumentQuery query{BOARD, u"PUNS_Rate"_s, 20};
            if (hours > 0)
                query.Within = {u"PUNS_B_Date"_s, now.addSecs(-3600LL * hours), now};
            QElapsedTimer timer;
            timer.start();
            if (Await<QList<net::Document>>([&](auto done) { client.Documents.Query(query, done); })->size() != 20)
                state.SkipWithError("The board is short.");
            benchmark::Counter& mean = state.counters[name];
            mean = {mean.value + static_cast<double>(timer.nsecsElapsed()) / 1e6, benchmark::Counter::kAvgIterations};
        }
    }
}

net::TreeNode fullAccount()
{
    net::TreeNode node;
    for (char16_t kanji = u'一'; kanji < u'一' + 2500; ++kanji) {
        node.insert(QChar(kanji) + u"_WEAK_SCORE"_s, 3);
        node.insert(QChar(kanji) + u"_R_WEAK_SCORE"_s, 1);
        node.insert(u"P_1_KAKU_CMT_"_s + QChar(kanji), u"1,2:まっすぐ下へ|3:はらう"_s);
        node.insert(u"P_1_DL_KAKU_CMT_"_s + QChar(kanji), u"abcdefghijklmnopqrstuvwxyz01|1:とめる"_s);
    }
    return node;
}

/// Goal: under 1 s.
void Upload10000Keys(benchmark::State& state)
{
    Deployment deployment(state);
    TestClient& client = deployment.Client;
    const net::TreeNode node = fullAccount();
    for ([[maybe_unused]] auto round : state) {
        if (!Await<net::Done>([&](auto done) { client.Tree.Replace(u"users/"_s + client.Uid(), node, done); }))
            state.SkipWithError("The upload failed.");
    }
}

/// Goal: under 1 s.
void Download10000Keys(benchmark::State& state)
{
    Deployment deployment(state);
    deployment.Client.Write(fullAccount());
    for ([[maybe_unused]] auto round : state) {
        if (deployment.Client.Data().size() != 10'000)
            state.SkipWithError("Keys are missing.");
    }
}

/// What the end of a course sends, from many players at once: the figure to size a deployment by.
void SaveProgress(benchmark::State& state)
{
    constexpr int PLAYERS = 32;
    const Deployment deployment(state);
    std::vector<std::unique_ptr<TestClient>> players;
    std::generate_n(std::back_inserter(players), PLAYERS,
                    [&] { return std::make_unique<TestClient>(deployment.Server.Endpoint()); });
    net::TreeNode changes;
    for (int i = 0; i < 10; ++i)
        changes.insert(u"key%1"_s.arg(i), i);
    for ([[maybe_unused]] auto round : state) {
        for (const auto& player : players)
            player->Tree.Update(u"users/"_s + player->Uid(), changes);
        Pump([&] { return std::ranges::all_of(players, [](const auto& player) { return player->Wire.IsIdle(); }); });
    }
    state.SetItemsProcessed(state.iterations() * PLAYERS);
}

void onBothDatabases(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("postgres")->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(TopTwentyOf100000)->Apply(onBothDatabases)->Iterations(100);
BENCHMARK(Upload10000Keys)->Apply(onBothDatabases)->Iterations(5);
BENCHMARK(Download10000Keys)->Apply(onBothDatabases)->Iterations(10);
BENCHMARK(SaveProgress)->Apply(onBothDatabases)->Iterations(50);
