// Plays one side of a battle in the real game, by pointer events, and prints what it saw as one line of JSON.
// Its only argument is a JSON object of instructions: see `play`.

#include "core/cloud/CloudAuthManager.h"
#include "core/questions/QuestionText.h"
#include "core/settings/SettingManager.h"
#include "play/battle/BattleRoomManager.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/harness/BattleMoves.h"
#include "tests/harness/Game.h"
#include "tests/harness/MyCourseMoves.h"
#include "tests/harness/Player.h"
#include "tests/play/battle/player/Lockstep.h"
#include "tests/play/battle/player/SlowNetwork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>
#include <iostream>
#include <unistd.h>

using namespace Player;

namespace {

// Name of the item that is both watched for an early end and read for the ending's text.
const QString PRE_BATTLE_MESSAGE = u"preBattleMessage"_s;
constexpr float ROWS_COUNTED_SECONDS = 4;

// Turns a failed expectation into an exception, which main prints to the error stream before it
// returns 1.
void require(bool hasHappened, const char* what)
{
    if (!hasHappened)
        throw std::runtime_error(what);
}

// Covers question 1 up to the current one, so the array is empty while no question has begun.
QJsonArray scoresOf(Side side)
{
    QJsonArray scores;
    for (int questionNo = 1; questionNo <= CurrentQuestionNo(); ++questionNo)
        scores.append(BattleRoomManager::Instance().Race().GetKakuScore(side, questionNo));
    return scores;
}

/// The blanks of each question, as in "山|川木".
QString lettersAsked()
{
    QStringList asked;
    for (int questionNo = 1; questionNo <= CurrentQuestionNo(); ++questionNo) {
        // value(0) yields a default entry when the question has none, so the list keeps one part
        // for each question.
        const QuestionEntry entry =
            BattleRoomManager::Instance().Questions().GetOnlineQuestionEntries(questionNo).value(0);
        asked.append(QuestionText::ExtractQuestionKanji(entry.ConvertedQuestionString).join(QString()));
    }
    return asked.join(u'|');
}

// Starts the kind of battle the orders ask for, writes until it ends either way, and collects what
// the screen and the room show. It returns only once the home screen is back.
QJsonObject battle(const QJsonObject& orders)
{
    // Two who look for a room in the same instant would each make their own.
    RunFor(static_cast<float>(orders[u"wait"].toDouble()));
    // This key is tested first because such a battle carries a keyword too. The key may be present
    // but empty, which starts the same battle without a course of one's own.
    if (orders.contains(u"myCourse"))
        StartMyCourseFriendBattle(orders[u"keyword"].toString(), !orders[u"myCourse"].toString().isEmpty());
    else if (orders.contains(u"keyword"))
        StartFriendBattle(orders[u"keyword"].toString());
    else
        StartRandomBattle();

    // The moment is a question number or the word "result". Without a victim in the orders the
    // process kills itself, and as SIGKILL cannot be caught, it then prints nothing. Without
    // "killAt" no moment matches.
    const auto killIfAt = [&](const QJsonValue& moment) {
        if (orders[u"killAt"] == moment)
            kill(orders[u"victim"].toInt(getpid()), SIGKILL);
    };
    QMap<int, int> inkByQuestion;
    WriteUntil(
        [&] {
            // Polled during the writing. A kill at question 2 therefore waits until the opponent's
            // ink is seen in question 2, not just until that question opens.
            if (const int ink = CountOpponentsInk()) {
                // Later counts overwrite earlier ones. Only the number of keys is reported, that
                // is, in how many questions ink was seen.
                inkByQuestion[CurrentQuestionNo()] = ink;
                killIfAt(CurrentQuestionNo());
            }
            // The same message item can be visible before the first question, so it counts as an
            // ending only from question 1 on.
            return IsBattleResultOpen() || (CurrentQuestionNo() > 0 && IsVisible(PRE_BATTLE_MESSAGE));
        },
        static_cast<float>(orders[u"speed"].toDouble(WRITING_SPEED)));

    const BattleRoomManager& room = BattleRoomManager::Instance();
    // Gathered before FinishBattle, while the room and the question panel still hold this battle.
    QJsonObject seen{{u"mine"_s, scoresOf(MY_SIDE)},
                     {u"theirs"_s, scoresOf(OPPONENTS_SIDE)},
                     {u"asked"_s, lettersAsked()},
                     {u"opponent"_s, room.GetOpponent().NickName},
                     {u"subtitle"_s, QuestionPanel::Instance().Caption->property("SubTitle").toString()},
                     {u"questionsWithInk"_s, inkByQuestion.size()}};
    if (IsBattleResultOpen()) {
        seen[u"ending"] = TextOf(u"battleVerdict"_s);
        // Once every row has counted up, as the player reads them.
        RunFor(ROWS_COUNTED_SECONDS);
        seen[u"shownTotals"] = TextOf(u"battleTotals"_s);
        QJsonArray rows;
        for (QQuickItem* row : FindAll(u"questionScores"_s))
            rows.append(QJsonArray{row->property("myScore").toInt(), row->property("opponentsScore").toInt()});
        seen[u"shownRows"] = rows;
        killIfAt(u"result"_s);
        // The wait from the start is added again, so two sides with different waits also leave the
        // result at different times: a wait of 2 makes 3 seconds.
        RunFor(static_cast<float>(1 + orders[u"wait"].toDouble()));
        FinishBattle();
    } else {
        seen[u"ending"] = TextOf(PRE_BATTLE_MESSAGE);
    }
    require(RunUntil(IsBackHome), "The home screen did not come back");
    return seen;
}

// Sets up the options, boots the game, signs in, plays if asked to, and reads the record last. The
// options and Prepare have to be filled in before Boot.
QJsonObject play(const QJsonObject& orders)
{
    const net::Endpoint server = net::Endpoint::At(QUrl(orders[u"server"].toString()));
    Game game;
    game.Options.Engine.ProfileFolder = orders[u"profile"].toString();
    game.Options.Engine.Seed = orders[u"seed"].toInt();
    game.Options.Server =
        orders.contains(u"delay") ? Slowed(server, static_cast<float>(orders[u"delay"].toDouble())) : server;
    if (orders.contains(u"letters"))
        UseShortBattles(game.Options.Config, orders[u"letters"].toString());
    // A course of one's own brings its own letters.
    const QString ownCourse = orders[u"myCourse"].toString();
    // Runs after the check for letters, so if both keys are given, this call comes last.
    if (orders.contains(u"myCourse"))
        UseShortBattles(game.Options.Config, {}, orders[u"questions"].toInt());
    game.Prepare = [&] { SettingManager::Instance().SetActivePlayerName(orders[u"name"].toString()); };
    game.Boot();
    // Courses and battles come after this point, so a failed sign-in ends the run here with a
    // clear message.
    require(WaitUntil([] { return CloudAuthManager::Instance().IsSignedIn(); }), "The sign-in failed");
    if (!ownCourse.isEmpty())
        AddKanjiCourse(orders[u"title"].toString(), ownCourse);

    QJsonObject seen;
    // With "onlyLook" no battle is played, and the result holds just the record and the rate.
    if (!orders[u"onlyLook"].toBool()) {
        // With no partner, the computer comes.
        const Lockstep lockstep(server, !orders[u"alone"].toBool());
        // The lockstep lives only in this block. Its constructor blocks until the partner has
        // joined, and it is gone before the record is read.
        seen = battle(orders);
    }
    // A single QML warning fails the whole run, even after a battle that went well, and the
    // warnings become the error text.
    require(game.Logged.QmlWarnings.isEmpty(), qPrintable(game.Logged.QmlWarnings.join(u'\n')));
    const BattleRecord record = MyBattleRecord();
    seen[u"record"] = QJsonArray{record.WinCount, record.LossCount};
    seen[u"rate"] = record.Rate;
    return seen;
}

} // namespace

int main(int argc, char** argv)
{
    const TestProcess process(argc, argv);
    try {
        // A missing or malformed argument becomes an empty object, so each order then takes its
        // default.
        const QJsonObject seen = play(QJsonDocument::fromJson(argc > 1 ? argv[1] : "").object());
        // The compact form keeps the JSON on one line, and the word in front tells that line from
        // other output.
        std::cout << "seen " << QJsonDocument(seen).toJson(QJsonDocument::Compact).toStdString() << '\n';
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
