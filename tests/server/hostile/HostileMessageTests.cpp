/*
 * Checks that the server withstands damaged requests and that bad input leaves stored data alone.
 * The fixture signs in once, then keeps a pool of well-formed requests built on that account's
 * uid; each random message starts from one of them and carries its token. Messages travel over
 * in-process links, and the event loop turns only when a test lets it, so answers arrive while
 * settle runs. A fixed seed drives the choices. The last test leaves the fixture aside and asks an
 * identity verifier directly.
 */
#include "net/protocol/DocumentQuery.h"
#include "net/protocol/Keys.h"
#include "net/protocol/Message.h"
#include "net/protocol/RoomTypes.h"
#include "server/Server.h"
#include "server/identity/IdentityVerifier.h"
#include "tests/support/EngineTest.h"

#include <QCborArray>
#include <QDeadlineTimer>
#include <QLoggingCategory>

using namespace net;

namespace {

/// Sends real requests with their values swapped, their bytes flipped or their ends cut off.
class HostileMessages : public testing::Test {
protected:
    // Runs before each fixture test, so each has its own folder, database and account.
    void SetUp() override
    {
        // The token is still empty here, so this one request goes out without a session. What it
        // returns fills token and uid, which everything below depends on.
        const QCborMap login = *ask(Operation::SignInAnonymously, {{key::ATTEMPT, QString(43, u'a')}});
        token = login[key::TOKEN].toString();
        uid = login[key::UID].toString();
        const QString board = u"LeaderBoard_Season01/"_s + uid;
        const QString file = u"MyCourses/%1/1ABCDEF0.tsro"_s.arg(uid);
        const QDateTime date({2026, 4, 15}, {12, 0});
        // One body serves the join-or-create, create and set-properties requests. The properties
        // C0 and C1 are the ones that the random join's filter names.
        QCborMap room = RoomOptions{.Properties = {{u"C0"_s, 1}, {u"C1"_s, u"k"_s}}}.ToCbor();
        room.insert(key::NAME, u"room"_s);
        // Each entry is well formed, so that a single damaged value is what the server has to
        // notice. The order here means nothing, because nextMessage draws at random: a room call
        // may well reach a link that has joined no room.
        requests = {
            {Operation::SignInAnonymously, {{key::ATTEMPT, QString(43, u'b')}}},
            {Operation::LinkIdentity, {{key::PROVIDER, u"google"_s}, {key::ID_TOKEN, u"a.b.c"_s}}},
            {Operation::TreeGet, {{key::PATH, u"users/"_s + uid}, {key::KEY, u"k"_s}}},
            {Operation::TreeWrite, {{key::PATH, u"users/"_s + uid}, {key::ENTRIES, QCborArray{u"k"_s, 1}}}},
            {Operation::DocumentGet, {{key::PATH, board}}},
            {Operation::DocumentMerge,
             {{key::PATH, board}, {key::FIELDS, QCborMap{{u"A_Rate"_s, 1}, {u"A_B_Date"_s, Timestamp(date)}}}}},
            {Operation::DocumentQuery,
             DocumentQuery{u"LeaderBoard_Season01"_s, u"A_Rate"_s, 5, {}, {{u"A_B_Date"_s, date, date}}}.ToCbor()},
            {Operation::FilePut, {{key::PATH, file}, {key::CONTENT, QByteArray("{}")}}},
            {Operation::FileGet, {{key::PATH, file}}},
            {Operation::EventAppend, {{key::NAME, u"e"_s}, {key::FIELDS, QCborMap{{u"n"_s, 1.5}}}}},
            {Operation::RoomConnect, {{key::REGION, u"jp"_s}, {key::NICK_NAME, u"n"_s}}},
            {Operation::RoomJoinOrCreate, room},
            {Operation::RoomCreate, room},
            {Operation::RoomJoinRandom, {{key::MAX_PLAYERS, 2}, {key::FILTER, u"C0 BETWEEN 0 AND 2 AND C1 = 'k'"_s}}},
            {Operation::RoomCall, {{key::NAME, u"c"_s}, {key::ARGUMENTS, QCborArray{1}}, {key::DELIVERY, 1}}},
            {Operation::RoomSetProperties, room},
            {Operation::RoomSetNickName, {{key::NICK_NAME, u"n"_s}}},
            {Operation::RoomLeave, {}},
        };
    }

    // Opens a link of its own for each request, so nothing tied to an earlier link carries over,
    // only the token. The answer starts as an error and stays one if no reply comes while settle
    // runs; a caller that expects success then fails rather than waits.
    Result<QCborMap> ask(Operation operation, const QCborMap& body)
    {
        Result<QCborMap> answer = Error();
        const std::unique_ptr<Link> link = server.ConnectLocally();
        QObject::connect(link.get(), &Link::received,
                         [&](const QByteArray& bytes) { answer = Message::Decode(bytes).value().ToResult(); });
        // The handler must be connected before this, or a reply could be missed.
        link->Send(Message::Request(operation, 1, token, body).Encode());
        settle();
        return answer;
    }

    // Several rounds are run because handling one event may post another. Deferred deletions are
    // sent explicitly, since processEvents alone does not carry them out when no event loop is
    // running.
    static void settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gives 0 to limit - 1. The limit must be above zero, so callers check for empty containers
    // first; an encoded body has at least one byte even when its map is empty.
    qsizetype below(qsizetype limit) { return static_cast<qsizetype>(random() % limit); }

    /// Replaces one value, at any depth.
    QCborValue spoiled(const QCborValue& value)
    {
        // Goes one level down seven times out of eight, and otherwise replaces the whole map. A
        // FilePut body thus loses its path or its content with a chance of 7/16 each, and becomes
        // something other than its own map in the remaining 1/8. Anything but a map gives an empty
        // map here and falls through.
        if (QCborMap map = value.toMap(); !map.isEmpty() && below(8) > 0) {
            const auto entry = map.begin() + below(map.size());
            entry.value() = spoiled(entry.value());
            return map;
        }
        // Arrays follow the same odds. A plain value or an empty container passes both checks and
        // is always replaced below.
        if (QCborArray array = value.toArray(); !array.isEmpty() && below(8) > 0) {
            const qsizetype index = below(array.size());
            array[index] = spoiled(array.at(index));
            return array;
        }
        // Values of the wrong type sit beside extremes of the right one: the smallest integer,
        // which has no positive counterpart, a number that equals nothing, a text with a zero
        // character and quotes, bytes that are not UTF-8, and a time too large for 64-bit
        // milliseconds.
        const QCborValue oddities[] = {nullptr,
                                       true,
                                       -1,
                                       std::numeric_limits<qint64>::min(),
                                       qQNaN(),
                                       1e300,
                                       u""_s,
                                       QString(9000, u'/'),
                                       u"\0'\"%1"_s,
                                       QCborArray(),
                                       QCborMap{{1, 2}},
                                       QByteArray("\xFF"),
                                       {QCborKnownTags::UnixTime_t, 1e18},
                                       {QCborKnownTags::DateTimeString, u"x"_s}};
        return oddities[below(std::size(oddities))];
    }

    // Of 20 equally likely ways, 0 to 9 swap a value, 10 to 12 overwrite one byte of the body, 13
    // changes the operation, 14 cuts the end off and 15 fills the message with noise of the same
    // length. The remaining four send the request as it is, so that the server also gets into
    // states worth disturbing.
    QByteArray nextMessage()
    {
        const auto& [operation, body] = requests[below(requests.size())];
        Message message = Message::Request(operation, 1, token, body);
        const qsizetype way = below(20);
        if (way < 10)
            message.Body = spoiled(body).toCbor();
        else if (way < 13)
            message.Body[below(message.Body.size())] = static_cast<char>(random());
        else if (way == 13)
            message.Kind = static_cast<Operation>(static_cast<int>(Operation::TreeGet) + below(230));
        // Damage above this line leaves the envelope well formed; damage below it hits the encoded
        // message as a whole.
        QByteArray bytes = message.Encode();
        if (way == 14)
            bytes.truncate(below(bytes.size()));
        else if (way == 15)
            std::ranges::generate(bytes, [this] { return static_cast<char>(random()); });
        return bytes;
    }

    // Declared before the server, which needs the path, and so removed only after the server is
    // destroyed.
    QTemporaryDir folder;
    server::Server server{{.Database = folder.filePath(u"db"_s), .Workers = 0}};
    QString token;
    QString uid;
    QList<std::pair<Operation, QCborMap>> requests;
    std::mt19937 random{7}; // NOLINT(cert-msc*): the same run every time
};

TEST_F(HostileMessages, NeverCrashTheServerOrReachTheDatabaseAsErrors)
{
    QLoggingCategory::setFilterRules(u"default.info=false"_s); // A line for every dropped link.
    int served = 0;
    // Each link lives through many messages, so a damaged one can follow whatever earlier ones set
    // up on the same link.
    std::array<std::unique_ptr<Link>, 4> links;
    for (int i = 0; i < 20'000; ++i) {
        std::unique_ptr<Link>& link = links.at(below(links.size()));
        // A slot is empty at the start and again after its link was closed.
        if (!link) {
            link = server.ConnectLocally();
            // Releasing empties the slot, so the unique_ptr does not delete a link that is still
            // emitting its signal, and the next draw of this slot connects anew. The capture
            // refers to the array element, which outlives this pass of the loop.
            QObject::connect(link.get(), &Link::closed, [&link] { link.release()->Dispose(); });
            QObject::connect(link.get(), &Link::received, [&](const QByteArray& bytes) {
                const Message message = Message::Decode(bytes).value();
                served += message.Kind == Operation::Failure ? 0 : 1;
                if (message.Kind == Operation::Failure) {
                    // Other refusals are fair answers to a spoiled request. Unavailable is not,
                    // since it would blame the server for bad input.
                    EXPECT_FALSE(message.ToResult().FailedWith(ErrorCode::Unavailable));
                }
            });
        }
        link->Send(nextMessage());
        settle();
    }
    // About 4,000 of the 20,000 messages go out undamaged. Without this floor, a server that
    // refused everything would pass.
    EXPECT_GT(served, 2000) << "The messages must get past the door to test anything";
    // The first session must still work on a new link after all that.
    EXPECT_TRUE(ask(Operation::Me, {}));
}

TEST_F(HostileMessages, AValueOfTheWrongTypeIsRefusedAndChangesNothing)
{
    const QString file = u"MyCourses/%1/1ABCDEF0.tsro"_s.arg(uid);
    const QString board = u"LeaderBoard_Season01/"_s + uid;
    const QString post = u"KakuComments/山/Posts/"_s + uid;
    // Valid data goes in first, so that the checks at the end can tell an untouched value from a
    // lost one.
    ASSERT_TRUE(ask(Operation::FilePut, {{key::PATH, file}, {key::CONTENT, QByteArray("{}")}}));
    ASSERT_TRUE(
        ask(Operation::DocumentMerge, {{key::PATH, board}, {key::FIELDS, QCborMap{{u"PlayerName"_s, u"Aki"_s}}}}));

    // The bodies are near misses: text in place of bytes, a flat array in place of a map, or a
    // required value left out.
    const struct {
        Operation Kind;
        QCborMap Body;
    } spoiled[] = {
        {Operation::FilePut, {{key::PATH, file}, {key::CONTENT, u"{}"_s}}},
        {Operation::FilePut, {{key::PATH, file}}},
        {Operation::DocumentMerge, {{key::PATH, board}, {key::FIELDS, QCborArray{u"PlayerName"_s, u"Ben"_s}}}},
        {Operation::DocumentMerge, {{key::PATH, post}}},
        {Operation::EventAppend, {{key::NAME, u"e"_s}, {key::FIELDS, u"n=1"_s}}},
    };
    for (const auto& [kind, body] : spoiled)
        EXPECT_TRUE(ask(kind, body).FailedWith(ErrorCode::BadRequest)) << static_cast<int>(kind);

    // Text and bytes compare as different CBOR values, so this would also catch the refused text
    // "{}" having been stored.
    EXPECT_EQ(ask(Operation::FileGet, {{key::PATH, file}})->value(key::CONTENT), QByteArray("{}"));
    EXPECT_EQ(ask(Operation::DocumentGet, {{key::PATH, board}})->value(key::FIELDS).toMap(),
              (QCborMap{{u"PlayerName"_s, u"Aki"_s}}));
    // The refused merge must not leave an empty document behind either.
    EXPECT_FALSE(ask(Operation::DocumentGet, {{key::PATH, post}})->contains(key::FIELDS));
}

TEST(IdentityVerifier, KeepsFewSignInsWaitingForAnIssuerThatIsSlowToAnswer)
{
    // Nothing listens there, so the keys never come; anybody may keep asking meanwhile.
    server::IdentityVerifier verifier({{u"google"_s, {u"https://127.0.0.1:9"_s, u"game"_s}}});
    constexpr int ASKED = 2000;
    int answered = 0;
    for (int i = 0; i < ASKED; ++i) {
        verifier.Verify(u"google"_s, u"a.b.c"_s, u"nonce"_s, [&](const Result<server::Identity>& identity) {
            EXPECT_TRUE(identity.FailedWith(ErrorCode::Unavailable));
            ++answered;
        });
    }
    // No events have run yet, so these answers came from within Verify itself: over 1,000 of the
    // 2,000.
    EXPECT_GT(answered, ASKED / 2) << "Most are turned away at once";
    // Ends with the last answer, or after ten seconds so that a lost callback fails the test
    // instead of hanging it.
    for (const QDeadlineTimer deadline(10'000); answered < ASKED && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(answered, ASKED) << "The rest are answered once the issuer is given up on";
}

} // namespace
