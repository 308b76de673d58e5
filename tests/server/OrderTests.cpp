#include "tests/harness/servers/TestClient.h"
#include "tests/support/EngineTest.h"

#include "net/protocol/DocumentQuery.h"
#include "net/protocol/Keys.h"
#include "server/Server.h"
#include "server/storage/Database.h"

using namespace net;

namespace {

// A login's requests keep their order where it shows: a read waits for the writes before it that may change what it
// reads, and for any change of the account, but not for the flush of a save elsewhere.
TEST(RequestOrder, AReadGoesAheadOnlyOfWritesThatCannotChangeIt)
{
    const QTemporaryDir folder;
    const QString database = folder.filePath(u"server.sqlite"_s);
    server::Server server(server::Settings{.Database = database, .Workers = 1});
    const Endpoint endpoint{u"test"_s, [&] { return server.ConnectLocally(); }};
    const QString token = SignUp(endpoint);
    const QString uid = server::Database(database).Run("SELECT id FROM users")[0][0].toString();
    const QString tree = u"users/"_s + uid;
    const QString board = u"LeaderBoard_Season01"_s;

    const std::unique_ptr<Link> link = server.ConnectLocally();
    std::vector<quint32> order;
    std::map<quint32, Result<QCborMap>> answers;
    QObject::connect(link.get(), &Link::received, [&](const QByteArray& bytes) {
        const std::optional<Message> answer = Message::Decode(bytes);
        ASSERT_TRUE(answer);
        order.push_back(answer->Id);
        answers.emplace(answer->Id, answer->ToResult());
    });
    const auto send = [&](quint32 id, Operation operation, const QCborMap& body) {
        link->Send(Message::Request(operation, id, token, body).Encode());
    };
    TreeNode large; // Some 6 MiB, which take the writer a good while.
    for (int i = 0; i < 40'000; ++i)
        large.insert(u"key%1"_s.arg(i), QString(150, u'x'));
    const QCborMap top = DocumentQuery{board, u"PUNS_Rate"_s, 20}.ToCbor();

    send(1, Operation::TreeWrite, {{key::PATH, tree}, {key::ENTRIES, ToCbor(large)}, {key::REPLACE, true}});
    send(2, Operation::DocumentQuery, top);
    send(3, Operation::TreeGet, {{key::PATH, tree}});
    send(4, Operation::DocumentMerge,
         {{key::PATH, board + u'/' + uid}, {key::FIELDS, QCborMap{{u"PUNS_Rate"_s, 1500}}}});
    send(5, Operation::DocumentQuery, top);
    send(6, Operation::TreeWrite, {{key::PATH, tree}, {key::ENTRIES, ToCbor(large)}, {key::REPLACE, true}});
    send(7, Operation::SignOut, {});
    send(8, Operation::DocumentQuery, top);
    Pump([&] { return order.size() == 8; });
    ASSERT_EQ(order.size(), 8U);

    ASSERT_TRUE(answers.at(1)) << answers.at(1).Failure().Text.toStdString();
    const auto place = [&](quint32 id) { return std::ranges::find(order, id) - order.begin(); };
    EXPECT_EQ(order.front(), 2U) << "The board does not wait for the tree's flush";
    EXPECT_LT(place(1), place(3));
    EXPECT_LT(place(1), place(4)) << "Writes keep their order";
    EXPECT_LT(place(4), place(5));
    EXPECT_LT(place(6), place(7));
    EXPECT_LT(place(7), place(8));
    ASSERT_TRUE(answers.at(3));
    const std::optional<TreeNode> read = TreeNodeFromCbor(answers.at(3)->value(key::ENTRIES));
    EXPECT_EQ(read ? read->size() : 0, 40'000) << "The tree is read after its own write";
    ASSERT_TRUE(answers.at(5));
    EXPECT_EQ(answers.at(5)->value(key::DOCUMENTS).toArray().size(), 1) << "The board is read after its own write";
    EXPECT_TRUE(answers.at(8).FailedWith(ErrorCode::Unauthenticated)) << "Nothing goes ahead of a sign-out";
}

// Each link that is let in to the rooms was a line of its own, new and so first in turn: a thousand links of one login
// opened together kept every other player's reads waiting for all of them.
TEST(RequestOrder, LinksOfOneLoginLetInTogetherTakeTheirTurnsAsOne)
{
    constexpr int LINKS = 1000;
    const QTemporaryDir folder;
    server::Server server(server::Settings{.Database = folder.filePath(u"server.sqlite"_s), .Workers = 1});
    const Endpoint endpoint{u"test"_s, [&] { return server.ConnectLocally(); }};
    const QString crowd = SignUp(endpoint);
    const QString player = SignUp(endpoint);

    int admitted = 0;
    std::vector<std::unique_ptr<Link>> links;
    for (int i = 0; i < LINKS; ++i) {
        Link& link = *links.emplace_back(server.ConnectLocally());
        QObject::connect(&link, &Link::received, [&](const QByteArray& bytes) {
            const std::optional<Message> message = Message::Decode(bytes);
            admitted += message && message->Kind == Operation::RoomConnected ? 1 : 0;
        });
    }
    const std::unique_ptr<Link> own = server.ConnectLocally();
    int admittedBeforeAnswer = -1;
    QObject::connect(own.get(), &Link::received, [&](const QByteArray&) { admittedBeforeAnswer = admitted; });
    for (const auto& link : links)
        link->Send(Message::Request(Operation::RoomConnect, 0, crowd, {}).Encode());
    const QCborMap top = DocumentQuery{u"LeaderBoard_Season01"_s, u"PUNS_Rate"_s, 20}.ToCbor();
    own->Send(Message::Request(Operation::DocumentQuery, 1, player, top).Encode());
    Pump([&] { return admitted == LINKS && admittedBeforeAnswer >= 0; });

    EXPECT_EQ(admitted, LINKS);
    EXPECT_GE(admittedBeforeAnswer, 0);
    EXPECT_LT(admittedBeforeAnswer, 100) << "The player's read waited for the crowd's links";
}

} // namespace
