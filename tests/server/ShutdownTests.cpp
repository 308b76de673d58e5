/*
 * Checks that destroying a server first finishes the writes it has taken in, by sending 200 over
 * one link, deleting the server without waiting for answers and counting the rows left in its
 * database.
 */
#include "tests/harness/servers/TestClient.h"
#include "tests/support/EngineTest.h"

#include "net/protocol/Keys.h"
#include "server/Server.h"
#include "server/storage/Database.h"

using namespace net;

namespace {

TEST(Shutdown, CarriesOutEveryWriteThatWasAccepted)
{
    constexpr int WRITES = 200;
    const QTemporaryDir folder;
    const QString database = folder.filePath(u"server.sqlite"_s);
    auto server = std::make_unique<server::Server>(server::Settings{.Database = database, .Workers = 1});
    const Endpoint endpoint{u"test"_s, [&] { return server->ConnectLocally(); }};
    const QString token = SignUp(endpoint);
    const QString uid = server::Database(database).Run("SELECT id FROM users")[0][0].toString();

    const std::unique_ptr<Link> link = server->ConnectLocally();
    for (int i = 0; i < WRITES; ++i) {
        // Each write has a key of its own, so a lost one shows up as a missing row and can't hide
        // behind a later write to the same key.
        const QCborMap body{{key::PATH, u"users/"_s + uid}, {key::ENTRIES, ToCbor(TreeNode{{u"key%1"_s.arg(i), i}})}};
        link->Send(Message::Request(Operation::TreeWrite, i + 1, token, body).Encode());
    }
    QCoreApplication::processEvents(); // The server takes them all in, and has answered few if any.
    server.reset();

    EXPECT_EQ(server::Database(database).Run("SELECT COUNT(*) FROM tree")[0][0].toInt(), WRITES);
}

} // namespace
