// Two game processes battle through a real server over WebSocket.

#include "tests/harness/servers/ServerProcess.h"
#include "tests/support/EngineTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString THREE_LETTERS = u"山川木"_s;
const QString LEFT = u"Your opponent has left."_s;

QJsonObject operator+(QJsonObject orders, const QJsonObject& more)
{
    for (const QString& key : more.keys())
        orders[key] = more[key];
    return orders;
}

/// As in "1-0".
QString recordIn(const QJsonObject& seen)
{
    return u"%1-%2"_s.arg(seen[u"record"][0].toInt()).arg(seen[u"record"][1].toInt());
}

class DuelTest : public testing::Test {
protected:
    /// Haru comes first, and so is the master, and writes faster than Mio. What a killed player saw is empty.
    std::pair<QJsonObject, QJsonObject> battle(const QJsonObject& both, const QJsonObject& harus = {},
                                               const QJsonObject& mios = {})
    {
        const auto first = start(haru + both + harus);
        const auto second = start(mio + both + mios);
        return {finish(*first), finish(*second)};
    }

    /// The record that the player finds at the next start of the game.
    QString recordLater(const QJsonObject& player)
    {
        return recordIn(finish(*start(player + QJsonObject{{u"onlyLook"_s, true}})));
    }

    std::unique_ptr<ChildProcess> start(const QJsonObject& player) const
    {
        const QJsonObject place{{u"server"_s, server.Url()},
                                {u"profile"_s, profiles.filePath(player[u"name"].toString())}};
        return std::make_unique<ChildProcess>(TestProcess::BuildPath(u"tests/battle_player"_s),
                                              QStringList{QString::fromUtf8(QJsonDocument(player + place).toJson())});
    }

    static QJsonObject finish(ChildProcess& player)
    {
        EXPECT_LE(player.Finish(), 0) << player.Output().toStdString();
        return QJsonDocument::fromJson(player.Output().section(u"seen "_s, 1).section(u'\n', 0, 0).toUtf8()).object();
    }

    // The games run far faster than people play.
    ServerProcess server{{u"--rate-limit"_s, u"0"_s}};
    QTemporaryDir profiles;
    const QJsonObject haru{{u"name"_s, u"Haru"_s}, {u"seed"_s, 1}, {u"speed"_s, 2.0}};
    const QJsonObject mio{{u"name"_s, u"Mio"_s}, {u"seed"_s, 2}, {u"speed"_s, 1.6}, {u"wait"_s, 2}};
};

struct Match {
    const char* Name;
    int NumQuestions;
    QJsonObject Orders;
};

class WholeBattleTest : public DuelTest, public testing::WithParamInterface<Match> {};

/// Haru, the faster, won every question of the battle, and each saw the other write.
void expectSameBattleOnBothSides(const QJsonObject& harus, const QJsonObject& mios, int numQuestions)
{
    ASSERT_EQ(harus[u"mine"].toArray().size(), numQuestions);
    EXPECT_EQ(harus[u"mine"], mios[u"theirs"]);
    EXPECT_EQ(harus[u"theirs"], mios[u"mine"]);
    EXPECT_EQ(harus[u"opponent"].toString(), u"Mio"_s);
    EXPECT_EQ(mios[u"opponent"].toString(), u"Haru"_s);
    EXPECT_EQ(harus[u"ending"].toString(), u"You win!"_s);
    EXPECT_EQ(mios[u"ending"].toString(), u"You lose"_s);
    for (const QJsonObject& seen : {harus, mios}) {
        EXPECT_EQ(seen[u"questionsWithInk"].toInt(), numQuestions);
        EXPECT_FALSE(seen[u"mine"].toArray().contains(0));
    }
}

TEST_P(WholeBattleTest, BothAgreeOnEveryScoreAndTheWinnerAndSeeEachOthersInk)
{
    const auto [harus, mios] = battle(GetParam().Orders);

    expectSameBattleOnBothSides(harus, mios, GetParam().NumQuestions);
    // Mio, the loser, was also the last to leave the result.
    EXPECT_EQ(recordIn(harus), u"1-0"_s);
    EXPECT_EQ(recordIn(mios), u"0-1"_s);
    const bool isRated = !GetParam().Orders.contains(u"keyword");
    EXPECT_EQ(harus[u"rate"].toInt() > 1500, isRated);
    EXPECT_EQ(mios[u"rate"].toInt() < 1500, isRated);
}

const Match MATCHES[] = {
    {"RandomAsShipped", 10, {}},
    {"Keyword", 3, {{u"letters"_s, THREE_LETTERS}, {u"keyword"_s, u"さくら"_s}}},
    {"RandomDelayed", 3, {{u"letters"_s, THREE_LETTERS}, {u"delay"_s, 0.15}}},
    {"KeywordDelayed", 3, {{u"letters"_s, THREE_LETTERS}, {u"keyword"_s, u"sakura"_s}, {u"delay"_s, 0.15}}},
};

INSTANTIATE_TEST_SUITE_P(, WholeBattleTest, testing::ValuesIn(MATCHES),
                         [](const auto& match) { return match.param.Name; });

const QJsonObject SHORT{{u"letters"_s, THREE_LETTERS}};

struct MyCourseMatch {
    const char* Name;
    /// Empty when Mio has no course, and so joins from the button beside the courses.
    QString MiosLetters;
    /// The master's own letters come first, then as many of the guest's as there is room for.
    QString LettersAsked;
};

class MyCourseBattleTest : public DuelTest, public testing::WithParamInterface<MyCourseMatch> {};

/// Each letter once, in the order of the code table.
QString sorted(QString letters)
{
    letters.remove(u'|');
    std::ranges::sort(letters);
    return letters;
}

TEST_P(MyCourseBattleTest, IsPosedFromBothCoursesAndBooksNoRecord)
{
    const QJsonObject both{{u"keyword"_s, u"もり"_s}, {u"questions"_s, 7}};
    const auto [harus, mios] = battle(both, {{u"myCourse"_s, u"山川木月一"_s}, {u"title"_s, u"Rivers"_s}},
                                      {{u"myCourse"_s, GetParam().MiosLetters}, {u"title"_s, u"Hills"_s}});

    const QString expected = GetParam().LettersAsked;
    expectSameBattleOnBothSides(harus, mios, static_cast<int>(expected.size()));
    EXPECT_EQ(harus[u"asked"], mios[u"asked"]);
    EXPECT_EQ(sorted(harus[u"asked"].toString()), sorted(expected));
    // Each sees the other's title beside their own.
    EXPECT_THAT(mios[u"subtitle"].toString().toStdString(), testing::HasSubstr("Rivers"));
    if (!GetParam().MiosLetters.isEmpty()) {
        EXPECT_THAT(harus[u"subtitle"].toString().toStdString(), testing::HasSubstr("Hills"));
    }
    // Courses of one's own have no record.
    for (const QJsonObject& seen : {harus, mios}) {
        EXPECT_EQ(recordIn(seen), u"0-0"_s);
        EXPECT_EQ(seen[u"rate"].toInt(), 1500);
    }
}

const MyCourseMatch MY_COURSE_MATCHES[] = {
    {"JoinedFromTheHomeScreen", {}, u"山川木月一"_s},
    {"BothFromTheirHubs", u"火水金土日"_s, u"山川木月一火水"_s},
};

INSTANTIATE_TEST_SUITE_P(, MyCourseBattleTest, testing::ValuesIn(MY_COURSE_MATCHES),
                         [](const auto& match) { return match.param.Name; });

/// What each screen shows of the other's, with the two sides the other way round.
QJsonArray mirrored(const QJsonArray& rows)
{
    QJsonArray swapped;
    for (const QJsonValue row : rows)
        swapped.append(QJsonArray{row[1], row[0]});
    return swapped;
}

TEST_F(DuelTest, WritersOfEqualSpeedSeeTheSameScoresOnBothScreens)
{
    // Kakus finished within a few frames of each other: ties, and lags around the margin.
    const auto [harus, mios] =
        battle(QJsonObject{{u"letters"_s, u"山川木月日"_s}, {u"keyword"_s, u"かえで"_s}, {u"delay"_s, 0.15}},
               {{u"speed"_s, 1.8}}, {{u"speed"_s, 1.7}});

    ASSERT_EQ(harus[u"shownRows"].toArray().size(), 5);
    EXPECT_EQ(harus[u"mine"], mios[u"theirs"]);
    EXPECT_EQ(harus[u"theirs"], mios[u"mine"]);
    EXPECT_EQ(harus[u"shownRows"], mirrored(mios[u"shownRows"].toArray()));
    const QStringList harusTotals = harus[u"shownTotals"].toString().split(u' ');
    const QStringList miosTotals = mios[u"shownTotals"].toString().split(u' ');
    ASSERT_EQ(harusTotals.size(), 2);
    EXPECT_EQ(harusTotals, (QStringList{miosTotals.value(1), miosTotals.value(0)}));
    int harusSum = 0;
    for (const QJsonValue score : harus[u"mine"].toArray())
        harusSum += score.toInt();
    EXPECT_EQ(harusTotals[0].toInt(), harusSum);
}

TEST_F(DuelTest, AloneOnASlowLineMeetsTheComputerWhoseWritingComesBackThroughTheServer)
{
    // A slow writer, so that the computer gets to write every letter.
    const QJsonObject slow{{u"delay"_s, 0.15}, {u"alone"_s, true}, {u"speed"_s, 0.2}};
    const QJsonObject harus = finish(*start(haru + SHORT + slow));

    EXPECT_EQ(harus[u"questionsWithInk"].toInt(), 3);
    ASSERT_EQ(harus[u"theirs"].toArray().size(), 3);
    EXPECT_FALSE(harus[u"theirs"].toArray().contains(0));
    EXPECT_FALSE(harus[u"opponent"].toString().isEmpty());
    const QString ending = harus[u"ending"].toString();
    EXPECT_THAT(ending, testing::AnyOf(u"You win!"_s, u"You lose"_s));
    EXPECT_EQ(recordIn(harus), ending == u"You win!"_s ? u"1-0"_s : u"0-1"_s);
}

TEST_F(DuelTest, AMasterKilledInQuestionTwoLosesAndNobodyWins)
{
    const QJsonObject mios = battle(SHORT, {{u"killAt"_s, 2}}).second;

    EXPECT_EQ(mios[u"ending"].toString(), LEFT);
    EXPECT_EQ(recordLater(mio), u"0-0"_s);
    EXPECT_EQ(recordLater(haru), u"0-1"_s);
    EXPECT_EQ(recordLater(haru), u"0-1"_s);
}

TEST_F(DuelTest, AGuestKilledInQuestionThreeLosesAndTheOtherWins)
{
    const QJsonObject harus = battle(SHORT, {}, {{u"killAt"_s, 3}}).first;

    EXPECT_EQ(harus[u"ending"].toString(), LEFT);
    EXPECT_GT(harus[u"rate"].toInt(), 1500);
    EXPECT_EQ(recordLater(haru), u"1-0"_s);
    EXPECT_EQ(recordLater(mio), u"0-1"_s);
}

TEST_F(DuelTest, AWinnerKilledAtTheResultKeepsTheWinAndTheLoserGainsNone)
{
    const QJsonObject mios = battle(SHORT, {{u"killAt"_s, u"result"_s}}).second;

    EXPECT_EQ(mios[u"ending"].toString(), u"You lose"_s);
    EXPECT_EQ(recordLater(mio), u"0-1"_s);
    EXPECT_EQ(recordLater(haru), u"1-0"_s);
}

TEST_F(DuelTest, WithTheServerKilledBothGetHomeAndForfeitOnce)
{
    const auto [harus, mios] = battle(SHORT, {{u"killAt"_s, 2}, {u"victim"_s, server.Process().Id()}});

    for (const QJsonObject& seen : {harus, mios}) {
        EXPECT_EQ(seen[u"ending"].toString(), u"The connection was lost."_s);
        EXPECT_EQ(recordIn(seen), u"0-0"_s);
    }
    EXPECT_EQ(recordLater(haru), u"0-1"_s);
    EXPECT_EQ(recordLater(mio), u"0-1"_s);
}

} // namespace
