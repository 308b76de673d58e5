/*
 * Drives whole server processes over real connections and checks what they store, refuse and hand
 * out, with the same tests run on SQLite and on PostgreSQL. One token issuer and one PostgreSQL
 * process serve the whole suite, while each test gets its own server and two signed-up users, aki
 * and ben. Requests go through the clients; the outcome is read through a client or straight from
 * the database, which shows rows that no answer mentions. The operator's side, such as accepting
 * comments, goes through commands run beside the server.
 */
#include "tests/harness/servers/FaultyNetwork.h"
#include "tests/harness/servers/IssuerProcess.h"
#include "tests/harness/servers/PostgresProcess.h"
#include "tests/harness/servers/ServerProcess.h"
#include "tests/harness/servers/TestClient.h"
#include "tests/support/EngineTest.h"

#include "net/protocol/Secrets.h"
#include "server/storage/Database.h"

#include <QCborArray>

using namespace net;
using testing::ElementsAre;

namespace {

enum class Backend { SQLite, PostgreSQL };

const QDateTime APRIL({2026, 4, 15}, {12, 0});
const QString BOARD = u"LeaderBoard_Season01"_s;
const QString POSTS = u"KakuComments/山/Posts"_s;
const QCborMap POST{{u"serialized_comment"_s, u"1,2:まず縦|3:last"_s}, {u"lang"_s, u"En"_s}};
// A query for posts has to ask for both review flags; one without them is denied, as the path test
// shows.
const DocumentQuery TOP_POSTS{
    POSTS, u"votes"_s, 15, {{u"auto_checked"_s, true}, {u"acceptance"_s, true}, {u"lang"_s, u"En"_s}}};

QString postOf(const TestClient& author)
{
    return POSTS + u'/' + author.Uid();
}

// The author comes first and the voter last. Voting twice for one post therefore hits the same
// document, and the last part names the vote's owner.
QString vote(const TestClient& voter, const TestClient& author, const QString& kind = u"Positive"_s)
{
    return u"KakuComments/山/Votes/%1/%2/%3"_s.arg(author.Uid(), kind, voter.Uid());
}

// Ids 1 and 12 give 1ABCDEF0.tsro and 12ABCDEF0.tsro. The capitals matter: the path test has the
// same name in small letters denied.
QString courseOf(const TestClient& owner, int id = 1)
{
    return u"MyCourses/%1/%2ABCDEF0.tsro"_s.arg(owner.Uid()).arg(id);
}

Result<QCborMap> put(TestClient& client, const QString& path, const QByteArray& content)
{
    return client.Ask(Operation::FilePut, {{key::PATH, path}, {key::CONTENT, content}});
}

QStringList idsOf(TestClient& client, const DocumentQuery& query)
{
    const auto documents = Await<QList<Document>>([&](auto done) { client.Documents.Query(query, done); });
    QStringList ids;
    for (const Document& document : *documents)
        ids << document.Id;
    return ids;
}

/// Runs against a real server process, once on each database.
class Storage : public testing::TestWithParam<Backend> {
public:
    // Runs before the first fixture is built, because the server member already needs both
    // processes then. They start for the SQLite runs too.
    static void SetUpTestSuite()
    {
        issuer = std::make_unique<IssuerProcess>();
        postgres = std::make_unique<PostgresProcess>();
    }

    static void TearDownTestSuite()
    {
        issuer.reset();
        postgres.reset();
    }

protected:
    // Takes a new challenge for each call and has an ID token minted around its nonce, so calling
    // this twice is not the same as sending one token twice. The overrides go into the claims as
    // the issuer makes the token, while spoil changes the finished token.
    static Result<Login> link(TestClient& client, const QString& account, const QJsonObject& overrides = {},
                              const std::function<QString(QString)>& spoil = std::identity())
    {
        const SignInChallenge challenge = client.Challenge();
        const Credential credential{challenge, spoil(issuer->Mint(account, challenge.Nonce, overrides))};
        return Await<Login>([&](auto done) { client.Accounts.LinkIdentity(credential, done); });
    }

    // Linking comes first because an anonymous user may not post, and accepting last because it
    // needs a post. The identity is named after the user's id, so two authors don't collide over
    // one account. A failed ASSERT returns from this method alone, not from the test that called
    // it.
    void publish(TestClient& author)
    {
        ASSERT_TRUE(link(author, author.Uid()));
        ASSERT_TRUE(author.Merge(postOf(author), POST));
        ASSERT_EQ(server.Operate({u"comments"_s, u"accept"_s, u"山"_s, author.Uid()}).ExitCode, 0);
    }

    // Looks past the server into its database. The argument lands in the statement as it is, so it
    // can bring a WHERE clause along.
    int countRows(const QString& from) const
    {
        return server::Database(server.Database()).Run(u"SELECT COUNT(*) FROM "_s + from)[0][0].toInt();
    }

    static inline std::unique_ptr<IssuerProcess> issuer;
    static inline std::unique_ptr<PostgresProcess> postgres;

    ServerProcess server{issuer->ServerArguments(),
                         GetParam() == Backend::PostgreSQL ? postgres->CreateDatabase() : QString()};
    TestClient aki{server.Endpoint()};
    TestClient ben{server.Endpoint()};
};

INSTANTIATE_TEST_SUITE_P(, Storage, testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& info) { return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL"; });

TEST_P(Storage, TreeKeepsTypesAndTextsThroughAKill)
{
    // Values that a store could confuse: 42 as text beside real integers, characters outside the
    // basic plane, and quotes, line breaks and parameter marks in keys and texts.
    TreeNode data{{u"山_WEAK_SCORE"_s, -3}, {u"digits"_s, u"42"_s}, {u"empty"_s, QString()},
                  {u"zero"_s, 0},           {u"𠮟"_s, u"😀\n\\"_s},  {u"'); DROP TABLE tree; -- ?"_s, u"$1 :x ?'"_s}};
    for (int i = 0; i < 300; ++i)
        data.insert(QString::number(i), i);
    ASSERT_TRUE(aki.Write(data));
    // An empty node deletes: 7 goes, and deleting a key that was never there is no error. The
    // local copy is then changed to match.
    ASSERT_TRUE(aki.Write({{u"7"_s, {}}, {u"8"_s, u"eight"_s}, {u"never there"_s, {}}}));
    data.remove(u"7"_s);
    data.insert(u"8"_s, u"eight"_s);

    server.Restart();
    // A new client with the same token, so what it reads comes from the restarted server and not
    // from anything aki still holds.
    TestClient again(server.Endpoint(), TestClient::Start::WithoutLogin);
    again.Wire.SetToken(aki.Accounts.Current()->Token);
    const QString path = u"users/"_s + aki.Uid();
    const auto read = [&] { return *Await<TreeNode>([&](auto done) { again.Tree.Get(path, done); }); };
    EXPECT_EQ(read(), data);

    // The null character gets the whole request refused, so good must not be stored either,
    // although it would be fine alone.
    again.Tree.Replace(path, {{u"good"_s, 1}, {u"bad"_s, QString(QChar::Null)}});
    EXPECT_EQ(read(), data) << "A refused write changes nothing";
    again.Tree.Replace(path, {{u"only"_s, 1}});
    EXPECT_EQ(read(), (TreeNode{{u"only"_s, 1}}));
}

TEST_P(Storage, TwoProcessesServeOnePlayerAndKeepEachClientsOrder)
{
    const ServerProcess second(issuer->ServerArguments(), server.Database());
    ASSERT_TRUE(link(aki, u"aki"_s));
    TestClient tablet(second.Endpoint());
    tablet.SignInAs(*issuer, u"aki"_s);
    ASSERT_EQ(tablet.Uid(), aki.Uid());

    int confirmed = 0;
    for (int i = 1; i <= 40; ++i) {
        for (auto [device, name] : {std::pair(&aki, u"phone"_s), std::pair(&tablet, u"tablet"_s)})
            device->Tree.Update(u"users/"_s + aki.Uid(), {{name, i}, {u"both"_s, i}},
                                [&](const Result<Done>& done) { confirmed += done ? 1 : 0; });
    }
    Pump([&] { return aki.Wire.IsIdle() && tablet.Wire.IsIdle(); });
    EXPECT_EQ(confirmed, 80);
    // The two devices may interleave in any way, but each sends its numbers in order, so whichever
    // write to both lands last carries 40. Writes of one client overtaking each other could leave
    // a smaller number.
    EXPECT_EQ(tablet.Data(), (TreeNode{{u"phone"_s, 40}, {u"tablet"_s, 40}, {u"both"_s, 40}}));

    const QString token = aki.Accounts.Current()->Token;
    ASSERT_TRUE(aki.Ask(Operation::SignOut));
    // The sign-out went through the first process and the token is tried at the second, which has
    // to know of it too.
    tablet.Wire.SetToken(token);
    EXPECT_TRUE(tablet.Ask(Operation::Me).FailedWith(ErrorCode::Unauthenticated)) << "Revoked on both";
}

TEST_P(Storage, EveryPathAgainstOwnerOtherUserAndNoLogin)
{
    publish(aki);
    publish(ben);
    const QString uid = aki.Uid();
    const QString unreviewed = u"KakuComments/川/Posts/"_s + uid;
    ASSERT_TRUE(aki.Merge(unreviewed, POST));
    TestClient stranger(server.Endpoint(), TestClient::Start::WithoutLogin);

    struct Family {
        Operation Read;
        QList<Operation> Writes;
    };
    const Family tree{Operation::TreeGet, {Operation::TreeWrite}};
    const Family document{Operation::DocumentGet, {Operation::DocumentDelete, Operation::DocumentMerge}};
    const Family file{Operation::FileGet, {Operation::FileDelete, Operation::FilePut}};
    enum Who { Nobody, Owner, AnyUser };
    // Paths are seen from aki's side, and Owner means aki. Aki's vote for aki's own post, for
    // example, may be read by aki and written by nobody. The rows with two dots, a line break at
    // the end or small letters check that a path is matched as a whole and not just by its
    // beginning.
    const struct {
        const Family& Kind;
        QString Path;
        Who Reads;
        Who Writes;
    } rules[] = {
        {tree, u"users/"_s + uid, Owner, Owner},
        {tree, u"logs/"_s + uid, Nobody, Owner},
        {tree, u"users"_s, Nobody, Nobody},
        {tree, u"other/"_s + uid, Nobody, Nobody},
        {tree, u"users/%1/../%2"_s.arg(ben.Uid(), uid), Nobody, Nobody},
        {document, BOARD + u'/' + uid, AnyUser, Owner},
        {document, vote(aki, ben), Owner, Owner},
        {document, vote(aki, ben, u"Negative"_s), Owner, Owner},
        {document, vote(aki, ben, u"Neutral"_s), Nobody, Nobody},
        {document, vote(aki, aki), Owner, Nobody},
        {document, postOf(aki), AnyUser, Owner},
        {document, unreviewed, Owner, Owner},
        {document, u"KakuComments/Common/Avatars/"_s + uid, AnyUser, Owner},
        {document, u"KakuComments/Common/BlackList/"_s + uid, Owner, Nobody},
        {document, u"KakuComments/Common/Posts/"_s + uid, Nobody, Nobody},
        {document, u"Elsewhere/"_s + uid, Nobody, Nobody},
        {file, courseOf(aki), AnyUser, Owner},
        {file, u"MyCourses_STAGE/%1/1000123456.tsro"_s.arg(uid), AnyUser, Owner},
        {file, u"Dev/%1/stroke_log.txt"_s.arg(uid), Nobody, Owner},
        {file, u"MyCourses/../Dev/%1/stroke_log.txt"_s.arg(uid), Nobody, Nobody},
        {file, u"MyCourses/%1/1abcdef0.tsro"_s.arg(uid), Nobody, Nobody},
        {file, courseOf(aki) + u'\n', Nobody, Nobody},
        {file, u"MyCourses/"_s + uid, Nobody, Nobody},
    };
    for (const auto& rule : rules) {
        const auto check = [&](Operation operation, Who allowed) {
            SCOPED_TRACE(rule.Path.toStdString() + ", operation " + std::to_string(static_cast<int>(operation)));
            const QCborMap body{{key::PATH, rule.Path},
                                {key::ENTRIES, QCborArray()},
                                {key::FIELDS, QCborMap()},
                                {key::CONTENT, QByteArray()}};
            // Being signed in is checked before the path: even a path closed to all users answers
            // a stranger with Unauthenticated.
            EXPECT_TRUE(stranger.Ask(operation, body).FailedWith(ErrorCode::Unauthenticated));
            for (const auto& [client, isAllowed] : {std::pair(&ben, allowed == AnyUser), {&aki, allowed != Nobody}}) {
                // NotFound counts as allowed: some of these paths hold nothing, and the answer
                // still shows that the rule let the request through.
                const Result<QCborMap> answer = client->Ask(operation, body);
                EXPECT_TRUE(isAllowed ? answer || answer.FailedWith(ErrorCode::NotFound)
                                      : answer.FailedWith(ErrorCode::Denied));
            }
        };
        check(rule.Kind.Read, rule.Reads);
        for (const Operation write : rule.Kind.Writes)
            check(write, rule.Writes);
    }

    // Without the two review flags the query could return posts that nobody has accepted, so it is
    // refused as a whole. The second query has the flags but names a collection that isn't open to
    // lists.
    const DocumentQuery unreviewedPosts{POSTS, u"votes"_s, 15, {{u"lang"_s, u"En"_s}}};
    const DocumentQuery blocked{u"KakuComments/Common/BlackList"_s, u"votes"_s, 15, TOP_POSTS.Equals};
    EXPECT_TRUE(ben.Ask(Operation::DocumentQuery, unreviewedPosts.ToCbor()).FailedWith(ErrorCode::Denied));
    EXPECT_TRUE(ben.Ask(Operation::DocumentQuery, blocked.ToCbor()).FailedWith(ErrorCode::Denied));
    EXPECT_TRUE(stranger.Ask(Operation::DocumentQuery, TOP_POSTS.ToCbor()).FailedWith(ErrorCode::Unauthenticated));
    EXPECT_TRUE(stranger.Ask(Operation::EventAppend, {{key::NAME, u"x"_s}}).FailedWith(ErrorCode::Unauthenticated));
}

TEST_P(Storage, OnlyAValidIdTokenLinks)
{
    const auto base64 = [](const QByteArray& json) {
        return QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    // Turns aki into ben in the claims and keeps the old signature, which no longer fits them.
    const auto tampered = [&](const QString& token) {
        const QByteArray claims =
            QByteArray::fromBase64(token.section(u'.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
        return token.section(u'.', 0, 0) + u'.' + base64(QByteArray(claims).replace("aki", "ben")) + u'.' +
               token.section(u'.', 2);
    };
    // Claims that nobody signed: the header says so, and the third part is empty although its dot
    // stays.
    const auto unsigned_ = [&](const QString& token) {
        return base64(R"({"alg":"none","kid":"test"})") + u'.' + token.section(u'.', 1, 1) + u'.';
    };
    // The calls run in order as the array is filled, each with a challenge of its own, so one
    // refusal doesn't cause the next. The clock cases are off by 120 seconds, well beyond the 30
    // that are tolerated below.
    const std::pair<const char*, Result<Login>> attempts[] = {
        {"expired", link(aki, u"aki"_s, {{u"exp"_s, QDateTime::currentSecsSinceEpoch() - 120}})},
        {"issued later", link(aki, u"aki"_s, {{u"iat"_s, QDateTime::currentSecsSinceEpoch() + 120}})},
        {"valid later", link(aki, u"aki"_s, {{u"nbf"_s, QDateTime::currentSecsSinceEpoch() + 120}})},
        {"no expiry", link(aki, u"aki"_s, {{u"exp"_s, QJsonValue::Null}})},
        {"wrong audience", link(aki, u"aki"_s, {{u"aud"_s, u"another-game"_s}})},
        {"wrong issuer", link(aki, u"aki"_s, {{u"iss"_s, u"https://example.org"_s}})},
        {"another login's", link(aki, u"aki"_s, {{u"nonce"_s, ben.Challenge().Nonce}})},
        {"tampered", link(aki, u"aki"_s, {}, tampered)},
        {"unsigned", link(aki, u"aki"_s, {}, unsigned_)},
        {"signature cut off", link(aki, u"aki"_s, {}, [](const QString& t) { return t.section(u'.', 0, 1) + u'.'; })},
        {"noise", link(aki, u"aki"_s, {}, [](const QString&) { return u"…"_s; })},
    };
    for (const auto& [name, result] : attempts)
        EXPECT_TRUE(result.FailedWith(ErrorCode::InvalidIdentity)) << name;

    const QString uid = aki.Uid();
    const Result<Login> linked = link(aki, u"aki"_s);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->Uid, uid);
    EXPECT_EQ(aki.Accounts.Current()->Email, u"aki@example.org"_s);
    EXPECT_TRUE(link(aki, u"aki"_s)) << "Repeating a link whose answer was lost";
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    EXPECT_TRUE(link(aki, u"aki"_s, {{u"iat"_s, now + 30}, {u"nbf"_s, now + 30}, {u"exp"_s, now - 30}}))
        << "The issuer's clock may be half a minute apart from the server's, either way";
    // A nonce is good for one link. Here the very same credential goes twice, unlike the repeated
    // link above, which took a new challenge.
    const SignInChallenge challenge = aki.Challenge();
    const Credential once{challenge, issuer->Mint(u"aki"_s, challenge.Nonce)};
    EXPECT_TRUE(Await<Login>([&](auto done) { aki.Accounts.LinkIdentity(once, done); }));
    EXPECT_TRUE(
        Await<Login>([&](auto done) { aki.Accounts.LinkIdentity(once, done); }).FailedWith(ErrorCode::InvalidIdentity))
        << "The same ID token again";
    // Both requests leave before either is answered, so checking the nonce and using it up has to
    // be one step on the server: with two steps, both could pass the check.
    const SignInChallenge raced = aki.Challenge();
    const Credential twice{raced, issuer->Mint(u"aki"_s, raced.Nonce)};
    std::vector<Result<Login>> answers;
    for (int i = 0; i < 2; ++i)
        aki.Accounts.LinkIdentity(twice, [&](const Result<Login>& answer) { answers.push_back(answer); });
    Pump([&] { return answers.size() == 2; });
    EXPECT_EQ(std::ranges::count_if(answers, [](const Result<Login>& answer) { return bool(answer); }), 1)
        << "The same ID token twice at once";
    // Conflicts from both sides: the identity already has a user, and aki's user already has an
    // identity.
    EXPECT_TRUE(link(ben, u"aki"_s).FailedWith(ErrorCode::Conflict));
    EXPECT_TRUE(link(aki, u"ben"_s).FailedWith(ErrorCode::Conflict));
}

TEST_P(Storage, ARetriedSignUpMakesOneUserWhoseTokenStaysSecret)
{
    // The connection is lost during the first sign-up, so the client can't know whether a user was
    // made. The count of 3 is aki, ben and the newcomer: trying again must not make a fourth.
    FaultyNetwork network(server.Endpoint());
    TestClient newcomer(network.Endpoint(), TestClient::Start::WithoutLogin);
    network.CutAfter(1);
    EXPECT_THROW(newcomer.SignInAnonymously(), std::runtime_error);
    network.Restore();
    newcomer.SignInAnonymously();
    EXPECT_EQ(countRows(u"users"_s), 3);

    const QString token = newcomer.Accounts.Current()->Token;
    EXPECT_EQ(countRows(u"tokens WHERE digest = '%1'"_s.arg(token)), 0);
    EXPECT_FALSE(server.Process().Output().contains(token));
    const QFileInfo file = QDir(newcomer.Folder() + u"/logins"_s).entryInfoList(QDir::Files).value(0);
    EXPECT_EQ(file.permissions() & (QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther), QFile::ReadOwner);

    // A client started on the same folder finds the login again, but one for another server
    // address doesn't, as a login is kept for the server it came from.
    EXPECT_TRUE(Client(server.Endpoint(), newcomer.Folder()).Accounts.Current());
    EXPECT_FALSE(Client(Endpoint::At(QUrl(u"ws://other.example"_s)), newcomer.Folder()).Accounts.Current());

    TestClient device(server.Endpoint(), TestClient::Start::WithoutLogin);
    // The attempt text identifies a sign-up, and a repeat returns the first token. The limit
    // counts new users: r, s, t and u make four, the twenty repeats of r don't count, and v is
    // refused as the fifth.
    const auto signUp = [&](QChar letter) {
        return device.Ask(Operation::SignInAnonymously, {{key::ATTEMPT, QString(net::SECRET_LENGTH, letter)}});
    };
    const QString first = signUp(u'r')->value(key::TOKEN).toString();
    const qint64 tokens = countRows(u"tokens"_s);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(signUp(u'r')->value(key::TOKEN).toString(), first);
    EXPECT_EQ(countRows(u"tokens"_s), tokens) << "A repeated attempt stores no more tokens";
    for (const QChar letter : {u's', u't', u'u'})
        EXPECT_TRUE(signUp(letter));
    EXPECT_TRUE(signUp(u'v').FailedWith(ErrorCode::RateLimited)) << "One connection makes only a few users";
}

TEST_P(Storage, LeaderBoardIsRankedWithinAnInclusivePeriod)
{
    TestClient cho(server.Endpoint());
    const auto record = [](TestClient& player, int rate, const QDateTime& date) {
        return player.Merge(BOARD + u'/' + player.Uid(), {{u"PUNS_Rate"_s, rate}, {u"PUNS_B_Date"_s, Timestamp(date)}});
    };
    ASSERT_TRUE(aki.Merge(BOARD + u'/' + aki.Uid(), {{u"PlayerName"_s, u"あき"_s}}));
    // The later, lower rate stands: aki ends at 1600, not 1900. The name merged before must
    // survive both writes.
    ASSERT_TRUE(record(aki, 1900, APRIL));
    ASSERT_TRUE(record(aki, 1600, APRIL));
    ASSERT_TRUE(record(ben, 1700, APRIL.addDays(1)));
    ASSERT_TRUE(record(cho, 1800, APRIL.addSecs(-1)));
    EXPECT_EQ(ben.Document(BOARD + u'/' + aki.Uid())[u"PlayerName"_s].toString(), u"あき"_s);

    // With space for two, the ranking is cho with 1800 and ben with 1700. The period then takes in
    // both its ends: aki lies on the first, ben on the last, and cho drops out for being one
    // second early.
    DocumentQuery query{BOARD, u"PUNS_Rate"_s, 2};
    EXPECT_THAT(idsOf(aki, query), ElementsAre(cho.Uid(), ben.Uid()));
    query.Within = {u"PUNS_B_Date"_s, APRIL, APRIL.addDays(1)};
    EXPECT_THAT(idsOf(aki, query), ElementsAre(ben.Uid(), aki.Uid()));
    ASSERT_TRUE(ben.Ask(Operation::DocumentDelete, {{key::PATH, BOARD + u'/' + ben.Uid()}}));
    EXPECT_THAT(idsOf(aki, query), ElementsAre(aki.Uid()));

    query.DescendingBy = u"PlayerName"_s;
    EXPECT_TRUE(aki.Ask(Operation::DocumentQuery, query.ToCbor()).FailedWith(ErrorCode::NotIndexed));
    EXPECT_FALSE(aki.Merge(BOARD + u'/' + aki.Uid(), {{u"PUNS_Rate"_s, u"9999"_s}}));
}

TEST_P(Storage, ACommentIsShownOnlyAsTheOperatorReviewedIt)
{
    EXPECT_TRUE(aki.Merge(postOf(aki), POST).FailedWith(ErrorCode::Denied)) << "Anonymous";
    ASSERT_TRUE(link(aki, u"aki"_s));
    // The review marks, the vote count and the owner are not the author's to set.
    for (const QCborMap& forged : {QCborMap{{u"acceptance"_s, true}}, QCborMap{{u"auto_checked"_s, true}},
                                   QCborMap{{u"votes"_s, 99}}, QCborMap{{u"uid"_s, ben.Uid()}}})
        EXPECT_FALSE(aki.Merge(postOf(aki), forged)) << forged.toCborValue().toDiagnosticNotation().toStdString();
    // A comment is made of parts split by a bar, each with numbers, a colon and words. These texts
    // are refused for breaking that form, for a number out of range, for a character or for their
    // length.
    for (const QString& text : {u"no colon"_s, u"x:text"_s, u"0:text"_s, u"999:text"_s, u"1:a;uid|2:b"_s, u"1:a\n"_s,
                                u"1:"_s + QString(26, u'長')})
        EXPECT_FALSE(aki.Merge(postOf(aki), {{u"serialized_comment"_s, text}})) << text.toStdString();
    for (const auto& [field, text] :
         {std::pair(u"serialized_comment"_s, u"1:\u202Eabc"_s), std::pair(u"combined_comment"_s, u"a\u200Bb"_s)})
        EXPECT_TRUE(aki.Merge(postOf(aki), {{field, text}}).FailedWith(ErrorCode::BadRequest))
            << field.toStdString() << ": a text that others see holds no invisible controls";

    ASSERT_TRUE(aki.Merge(postOf(aki), POST));
    EXPECT_THAT(idsOf(ben, TOP_POSTS), ElementsAre());
    // The first three columns of a listed line are what accept takes. The third is tied to the
    // listed text, which is why the same command fails below once the text has been edited.
    const QStringList listed = server.Operate({u"comments"_s, u"list"_s}).Output.trimmed().split(u'\t');
    ASSERT_THAT(listed, ElementsAre(u"山"_s, aki.Uid(), testing::_, u"En"_s, u"1,2:まず縦|3:last"_s));
    const QStringList accept = QStringList{u"comments"_s, u"accept"_s} + listed.first(3);
    ASSERT_EQ(server.Operate(accept).ExitCode, 0);
    EXPECT_THAT(idsOf(ben, TOP_POSTS), ElementsAre(aki.Uid()));

    // An edit withdraws the acceptance at once, so ben sees no post until the new text has been
    // reviewed.
    ASSERT_TRUE(aki.Merge(postOf(aki), {{u"serialized_comment"_s, u"1:something rude"_s}}));
    EXPECT_EQ(server.Operate(accept).ExitCode, 1) << "That text was never listed";
    EXPECT_THAT(idsOf(ben, TOP_POSTS), ElementsAre());
    ASSERT_EQ(server.Operate({u"comments"_s, u"reject"_s, u"山"_s, aki.Uid()}).ExitCode, 0);
    EXPECT_THAT(idsOf(ben, TOP_POSTS), ElementsAre());
    EXPECT_EQ(server.Operate({u"comments"_s, u"list"_s}).Output, QString());

    ASSERT_EQ(server.Operate({u"users"_s, u"block"_s, aki.Uid()}).ExitCode, 0);
    EXPECT_TRUE(aki.Merge(postOf(aki), POST).FailedWith(ErrorCode::Denied));
    ASSERT_EQ(server.Operate({u"users"_s, u"unblock"_s, aki.Uid()}).ExitCode, 0);
    EXPECT_TRUE(aki.Merge(postOf(aki), POST));
}

TEST_P(Storage, VotesCountOnceAndOrderThePosts)
{
    publish(aki);
    publish(ben);
    std::vector<std::unique_ptr<TestClient>> voters;
    for (int i = 0; i < 6; ++i)
        voters.push_back(std::make_unique<TestClient>(server.Endpoint()));
    for (const auto& voter : voters) {
        // Sent twice without waiting, so both copies can be under way together. They name one
        // document and must count once: 6 voters make 6 votes, not 12.
        voter->Documents.Merge(vote(*voter, ben), {});
        voter->Documents.Merge(vote(*voter, ben), {});
    }
    Pump([&] { return std::ranges::all_of(voters, [](const auto& voter) { return voter->Wire.IsIdle(); }); });
    ASSERT_TRUE(ben.Merge(vote(ben, aki), {}));
    ASSERT_TRUE(aki.Merge(vote(aki, ben, u"Negative"_s), {{u"Reason"_s, u"Other"_s}}));
    EXPECT_EQ(aki.Document(postOf(ben))[u"votes"_s].toInteger(), 6);
    EXPECT_EQ(aki.Document(postOf(ben))[u"negative_votes"_s].toInteger(), 1);
    EXPECT_THAT(idsOf(aki, TOP_POSTS), ElementsAre(ben.Uid(), aki.Uid()));

    // Taking the votes back lowers the count: ben falls from 6 to 0, and aki, with 1, moves ahead.
    for (const auto& voter : voters)
        ASSERT_TRUE(voter->Ask(Operation::DocumentDelete, {{key::PATH, vote(*voter, ben)}}));
    EXPECT_THAT(idsOf(aki, TOP_POSTS), ElementsAre(aki.Uid(), ben.Uid()));
}

TEST_P(Storage, DeletingAUserTakesEverythingOrNothing)
{
    publish(aki);
    publish(ben);
    const QString uid = aki.Uid();
    ASSERT_TRUE(aki.Write({{u"coins"_s, 700}}));
    ASSERT_TRUE(aki.Merge(vote(aki, ben), {}));
    ASSERT_TRUE(aki.Merge(BOARD + u'/' + uid, {{u"PUNS_Rate"_s, 1600}}));
    ASSERT_TRUE(put(aki, courseOf(aki), "{}"));
    // Counts follow the order of the table names. In the expected 1, 1, 3, 2, 1 the three
    // documents are aki's post, vote and board record.
    const auto rowsOfAki = [&] {
        QList<int> counts;
        for (const char* table : {"tokens", "tree", "documents", "rankings", "files"})
            counts << countRows(u"%1 WHERE owner = '%2'"_s.arg(QLatin1String(table), uid));
        return counts;
    };

    // With a fresh-login time of 0 aki's login is too old for this process, while the test's own
    // server still accepts it. Both work on one database, so a deletion that was refused halfway
    // would show in the counts.
    const ServerProcess strict({u"--fresh-login"_s, u"0"_s}, server.Database());
    TestClient stale(strict.Endpoint(), TestClient::Start::WithoutLogin);
    stale.Wire.SetToken(aki.Accounts.Current()->Token);
    EXPECT_TRUE(stale.Ask(Operation::DeleteUser).FailedWith(ErrorCode::StaleLogin));
    EXPECT_THAT(rowsOfAki(), ElementsAre(1, 1, 3, 2, 1));
    EXPECT_EQ(ben.Document(postOf(ben))[u"votes"_s].toInteger(), 1);

    ASSERT_TRUE(aki.Ask(Operation::DeleteUser));
    EXPECT_THAT(rowsOfAki(), testing::Each(0));
    EXPECT_EQ(ben.Document(postOf(ben))[u"votes"_s].toInteger(), 0);
    // publish() tied the identity named after aki's id to the deleted account, so linking it to a
    // new user shows that it was released.
    TestClient returning(server.Endpoint());
    EXPECT_TRUE(link(returning, uid)) << "The identity is free again";
}

TEST_P(Storage, FilesAndAccountsHaveALimit)
{
    // Exactly at the limit, and starting with bytes that text handling could spoil: one that isn't
    // valid UTF-8, a quote, a backslash and a question mark.
    QByteArray largest(MAX_FILE_BYTES, '\0');
    largest.replace(0, 4, "\xFF'\\?");
    EXPECT_TRUE(put(aki, courseOf(aki), largest + 'x').FailedWith(ErrorCode::TooLarge));
    // Files 0 to 14 fit and the sixteenth is refused. The bound of 20 ends the loop if none is.
    int stored = 0;
    while (stored < 20 && put(aki, courseOf(aki, stored), largest))
        ++stored;
    EXPECT_EQ(stored, 15);
    EXPECT_TRUE(put(aki, courseOf(aki, 0), largest)) << "Replacing a file frees its bytes";
    // Tree entries and files share one allowance: this text is refused while 15 files fill it, and
    // the same write succeeds below once a file has been deleted.
    EXPECT_TRUE(aki.Write({{u"big"_s, QString(MAX_FILE_BYTES, u'x')}}).FailedWith(ErrorCode::TooLarge));
    EXPECT_TRUE(*Await<QByteArray>([&](auto done) { ben.Files.Get(courseOf(aki, 0), done); }) == largest);

    ASSERT_TRUE(aki.Ask(Operation::FileDelete, {{key::PATH, courseOf(aki, 0)}}));
    EXPECT_TRUE(ben.Ask(Operation::FileGet, {{key::PATH, courseOf(aki, 0)}}).FailedWith(ErrorCode::NotFound));
    EXPECT_TRUE(aki.Write({{u"big"_s, QString(MAX_FILE_BYTES, u'x')}}));
}

TEST_P(Storage, ConfigurationAndEventsOutliveARestartOfTheDatabase)
{
    ASSERT_TRUE(aki.Ask(Operation::EventAppend, {{key::NAME, u"a"_s}, {key::FIELDS, QCborMap{{u"rate"_s, 1500}}}}));
    // The command takes text, and the key decides the type: 2 comes back as a number and true as a
    // boolean, but 2027 stays text because it is a season's name.
    for (const QStringList& setting :
         {QStringList{u"LatestMajorVersion"_s, u"2"_s}, {u"IsLRLE"_s, u"true"_s}, {u"NextSeasonName"_s, u"2027"_s}})
        ASSERT_EQ(server.Operate(QStringList{u"config"_s, u"set"_s} + setting).ExitCode, 0);
    // The next request is sent once and has to succeed, so the server must replace its broken
    // database connection without troubling the client.
    if (GetParam() == Backend::PostgreSQL)
        postgres->Restart();

    EXPECT_EQ(aki.Ask(Operation::ConfigurationGet)->toVariantMap(),
              (QVariantMap{{u"CurrentSeasonName"_s, u"Season01"_s},
                           {u"IsKakuCommentSharingEnabled"_s, true},
                           {u"IsLRLE"_s, true},
                           {u"LatestMajorVersion"_s, 2},
                           {u"NextSeasonName"_s, u"2027"_s}}));
    EXPECT_EQ(countRows(uR"(events WHERE name = 'a' AND parameters = '{"rate":1500}')"_s), 1);
    if (GetParam() == Backend::SQLite)
        return;

    // Of the 30 failures the first logs that the database is gone and the second its own failure;
    // the other 30 - 2 = 28 are summed up in one line.
    postgres->Stop();
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(aki.Ask(Operation::Me).FailedWith(ErrorCode::Unavailable));
    postgres->Restart();
    EXPECT_TRUE(aki.Ask(Operation::Me));
    EXPECT_EQ(server.Process().WaitFor(uR"(\((\d+) more in)"_s), u"28"_s);
    server.Process().WaitFor(u"(available again)"_s);
    const QString log = server.Process().Output();
    EXPECT_EQ(log.count(u"The database is unavailable"_s), 1);
    EXPECT_EQ(log.count(u"failed while the database is unavailable"_s), 2) << "The second, then a count of the rest";
}

TEST_P(Storage, NamesBoardsAndAnalyticsTakeOnlyWhatOthersMaySee)
{
    const QString board = BOARD + u'/' + aki.Uid();
    EXPECT_TRUE(aki.Merge(board, {{u"PlayerName"_s, u"あき"_s}}));
    for (const QString& name : {u"\u202Eikа"_s, u"a\u200Bb"_s, u"a\u2028b"_s})
        EXPECT_TRUE(aki.Merge(board, {{u"PlayerName"_s, name}}).FailedWith(ErrorCode::BadRequest));
    // A board takes records once the configuration names its season, so setting NextSeasonName
    // below turns NotFound into success for this one.
    const QString later = u"LeaderBoard_Season02/"_s + aki.Uid();
    for (const QString& unknown : {later, u"LeaderBoard_<b>x<b>/"_s + aki.Uid()})
        EXPECT_TRUE(aki.Merge(unknown, {{u"PlayerName"_s, u"あき"_s}}).FailedWith(ErrorCode::NotFound));
    ASSERT_EQ(server.Operate({u"config"_s, u"set"_s, u"NextSeasonName"_s, u"Season02"_s}).ExitCode, 0);
    EXPECT_TRUE(aki.Merge(later, {{u"PlayerName"_s, u"あき"_s}}));

    // A day's worth, sent in bursts that the server queues.
    const QCborMap event{{key::NAME, u"LetterResult"_s}, {key::FIELDS, QCborMap{{u"text"_s, QString(1500, u'e')}}}};
    int accepted = 0;
    int refused = 0;
    // Each event carries 1500 letters, so accepting between 600 and 700 of them places the
    // allowance between about 900,000 and 1,050,000 letters.
    for (int sent = 1; sent <= 800; ++sent) {
        aki.Wire.Request(Operation::EventAppend, event, [&](const Result<QCborMap>& answer) {
            ++(answer ? accepted : refused);
            EXPECT_TRUE(answer || answer.FailedWith(ErrorCode::TooLarge)) << answer.Failure().Text.toStdString();
        });
        // Waiting after each 200 keeps the number of open requests down. As 800 is a multiple of
        // 200, no answer is outstanding when the rows are counted.
        if (sent % 200 == 0)
            Pump([&] { return accepted + refused == sent; });
    }
    EXPECT_GT(accepted, 600);
    EXPECT_LT(accepted, 700);
    EXPECT_EQ(countRows(u"events"_s), accepted);
    EXPECT_TRUE(ben.Ask(Operation::EventAppend, event)) << "Another player's allowance is their own";
}

} // namespace
