/*
 * Tests what players share through the cloud: leader boards, comments with votes, courses of their
 * own, and the analytics and settings that the operator controls. The helpers follow one pattern:
 * install a callback, send the request, then play virtual time until the answer is in. The server
 * is real, and Operate acts on it as its operator. Starting a device again under the same name
 * keeps its profile, which is how the tests see what is remembered or caught up.
 */
#include "tests/core/cloud/CloudTest.h"

#include "core/cloud/MyCourseFile.h"
#include "server/storage/Database.h"

using testing::ElementsAre;

namespace {

const QString PHONE = u"phone"_s;
const QString YAMA = u"山"_s;

class Sharing : public CloudTest {
protected:
    // The tests call this before start, so that the device finds the new values when it comes up.
    void configure(const QString& name, const QString& value) const
    {
        ASSERT_EQ(server.Operate({u"config"_s, u"set"_s, name, value}).ExitCode, 0);
    }

    /// "name score" for each row of this month's board.
    static QStringList board(const CourseParam& course, LeaderBoardRecordType type)
    {
        QStringList rows;
        documents().OnLeaderBoardEntriesAcquired = [&](const auto& entries, bool) {
            // An entry fills only the score of its own kind, so the sum serves both boards: 0 + 51
            // for training, 1531 + 0 for battles.
            for (const LeaderBoardEntry& entry : entries.value())
                rows << u"%1 %2"_s.arg(entry.PlayerName).arg(entry.Rate + entry.NumWroteKanji);
        };
        // Uploads made just before need this time to reach the server, or the board would be asked
        // for too early.
        play(1.3f);
        const QDateTime now = Calendar::Instance().Now();
        documents().GetTopLeaderBoardEntries(course, type, false, now.addDays(-1), now.addDays(1));
        play(0.1f);
        return rows;
    }

    static QList<SharedKakuCommentEntry> comments()
    {
        QList<SharedKakuCommentEntry> answer;
        documents().OnKakuCommentEntriesAcquired = [&](const auto& entries, bool) { answer = entries.value(); };
        documents().GetTopKakuCommentCandidates(YAMA);
        play(0.1f);
        return answer;
    }

    // The manager holds the same object that is returned, so a test can go on changing the course
    // and save it.
    static MyCoursePtr addCourse(int id)
    {
        auto course = std::make_shared<MyCourseParam>(MyCourseParam{.Id = id, .KanjiSelections = {YAMA}});
        MyCourseParamManager::Instance().AddAndSaveMyCourseParam(course);
        return course;
    }

    // Empty when the download fails, since no failure callback is given and the success callback
    // never runs.
    static std::optional<MyCourseParam> download(const QString& path)
    {
        std::optional<MyCourseParam> course;
        CloudStorageManager::Instance().DownlaodMyCourseFromFilePath(
            path, [&](const QString& text) { course = MyCourseFile::Read(text); }, {});
        play(0.1f);
        return course;
    }

    const CourseParam firstGrade{.Classification = Classification::ByGrade};
    const CourseParam puns{.Classification = Classification::ByGenre, .Genre = Genre::Puns};
};

TEST_F(Sharing, OnlyGoodRecordsOfWillingPlayersAreListedEachSeason)
{
    using enum LeaderBoardRecordType;
    configure(u"NextSeasonName"_s, u"Season02"_s);
    configure(u"NextSeasonStartDate"_s, u"2026_04_16"_s);
    start(PHONE);
    const QString key = SettingManager::GetCourseKey(firstGrade);
    settings().SetActivePlayerName(u"あき"_s);
    // Sent without consent. It must not turn up later either: 99 would be good enough for the
    // board, which stays empty even after consent is given.
    documents().UploadTrainingRecordInfo(key, 99);
    EXPECT_THAT(board(firstGrade, Training), ElementsAre());

    settings().SetIsAgreedToShareLeaderBoardInfo();
    // The limits lie just above these values: 50 kanji and a rate of 1530 are not listed, 51 and
    // 1531 are.
    documents().UploadTrainingRecordInfo(key, 50);
    settings().SetBattleRecord(puns, {.Rate = 1530}, true);
    EXPECT_THAT(board(firstGrade, Training) + board(puns, BattleRecord), ElementsAre());
    documents().UploadTrainingRecordInfo(key, 51);
    settings().SetBattleRecord(puns, {.Rate = 1531}, true);
    EXPECT_THAT(board(firstGrade, Training), ElementsAre(u"あき 51"_s));
    EXPECT_THAT(board(puns, BattleRecord), ElementsAre(u"あき 1531"_s));

    int answers = 0;
    documents().OnLeaderBoardEntriesAcquired = [&](const auto& entries, bool) {
        ++answers;
        EXPECT_EQ(entries.value().value(0).Rate, 1531);
    };
    // The second request goes out before the first is answered. Only the battle answer may reach
    // the callback, recognised by its rate of 1531.
    documents().GetTopLeaderBoardEntries(firstGrade, Training, true, {}, {});
    documents().GetTopLeaderBoardEntries(puns, BattleRecord, true, {}, {});
    play(0.1f);
    EXPECT_EQ(answers, 1) << "A superseded answer is dropped";

    // The first moment of the next season, as configured above. The battle board is empty again,
    // and the training board lists only what is uploaded from now on.
    Calendar::Instance().SetNow(QDateTime({2026, 4, 16}, {0, 0}));
    documents().UploadTrainingRecordInfo(key, 52);
    EXPECT_THAT(board(puns, BattleRecord), ElementsAre());
    EXPECT_THAT(board(firstGrade, Training), ElementsAre(u"あき 52"_s)) << "The name is sent again";

    // Once the name is locked, the next upload leaves the board empty, although 52 stood there
    // before.
    settings().SetPlayerNameEditLocked(true);
    documents().UploadTrainingRecordInfo(key, 53);
    EXPECT_THAT(board(firstGrade, Training), ElementsAre());
}

TEST_F(Sharing, AnAcceptedCommentReachesOthersWithItsAuthorAndTheirVotes)
{
    start(PHONE);
    ASSERT_EQ(signIn(u"aki"_s), "succeeded");
    // Kept now, because auth() speaks for the tablet once that has been started.
    const QString author = auth().GetUid();
    settings().SetActivePlayerName(u"あき"_s);
    settings().SetIsAgreedToShareKakuComment();
    documents().UploadKakuCommentPlayerInfo();
    // Only the first comment survives. The letter itself is taken out of the text, which leaves
    // "middle first"; the second closes up to a word that is refused; and the third points at
    // stroke 9, while 山 has three.
    documents().UploadKakuComment(
        YAMA, {{1, {1, 2}, u"middle 山first"_s}, {3, {3}, u"a山ss"_s}, {9, {9}, u"no such stroke"_s}});
    play(1.3f);
    // Nothing is listed until the operator accepts it.
    EXPECT_TRUE(comments().isEmpty());
    ASSERT_EQ(server.Operate({u"comments"_s, u"accept"_s, YAMA, author}).ExitCode, 0);

    start(u"tablet"_s);
    documents().UploadPositiveVote(YAMA, author);
    // value(0) gives an empty entry if the list is empty, so a missing comment fails the checks
    // instead of ending the run.
    SharedKakuCommentEntry post = comments().value(0);
    EXPECT_EQ(post.SerializedComment, u"1,2:middle first"_s);
    EXPECT_EQ(post.PlayerName, u"あき"_s);
    EXPECT_EQ(post.Votes, 0) << "No vote without consent";

    settings().SetIsAgreedToShareKakuComment();
    documents().UploadPositiveVote(YAMA, author);
    post = comments().value(0);
    EXPECT_TRUE(post.IsPositiveVotedByMe && post.Votes == 1);
    documents().DeletePositiveVote(YAMA, author);
    EXPECT_FALSE(comments().value(0).IsPositiveVotedByMe);
    // After a negative vote, the comment is no longer offered to the device that cast it.
    documents().UploadNegativeVote(YAMA, author, u"Other"_s);
    EXPECT_TRUE(comments().isEmpty());
}

TEST_F(Sharing, WhatWasSharedOrWithdrawnOfflineIsCaughtUpAtTheNextStart)
{
    start(PHONE);
    EXPECT_EQ(CloudStorageManager::GenerateHash(u"abc12"_s), u"25A2D98"_s);
    const MyCoursePtr withdrawn = addCourse(3);
    const MyCoursePtr shared = addCourse(8);
    shared->CourseType = MyCourseType::ByQuestionEntry;
    shared->Title = u"旅"_s;
    // addCourse selected 山, which has no place in a course made of question entries.
    shared->KanjiSelections.clear();
    shared->MyQuestionEntries = {{{.QuestionString = u"[山,やま]に(行,い)く"_s}, 1, 2, 1}};
    shared->Save();
    MyCourseParamManager::Instance().SyncMyCourseParam(withdrawn);
    play(0.1f);
    // The course must be in the cloud first, or the failed download at the end would prove nothing
    // about the withdrawal.
    ASSERT_TRUE(download(CloudStorageManager::GetFilePath(*withdrawn)));

    network.Cut();
    bool hasFailed = false;
    // Both the withdrawal and the upload happen while the network is cut, so neither can reach the
    // server yet.
    MyCourseParamManager::Instance().DeleteMyCourseParam(withdrawn);
    MyCourseParamManager::Instance().SyncMyCourseParam(shared, {}, [&](const QString&) { hasFailed = true; });
    play(0.1f);
    EXPECT_TRUE(hasFailed && shared->HasUnfinishedSync);

    network.Restore();
    // The same name means the same profile, where the unfinished work was noted. Starting is
    // enough to finish it: both marks are cleared.
    start(PHONE);
    EXPECT_FALSE(settings().GetMyCourseParamUnfinishedSync(3) || settings().GetMyCourseParamUnfinishedSync(8));
    // The object outlives its deletion from the manager, so it can still name the path that must
    // now be empty.
    EXPECT_FALSE(download(CloudStorageManager::GetFilePath(*withdrawn)));
    const MyCourseParam received = download(CloudStorageManager::GetFilePath(*shared)).value();
    EXPECT_TRUE(received.IsContentsEqual(*shared));
    // The counts of a question travel with the course: 2 is the second number of the entry above.
    EXPECT_EQ(received.MyQuestionEntries.value(0).QuestionPosedCount, 2);
}

TEST_F(Sharing, TheOperatorsSwitchesGovernAnalyticsAndAreRememberedOffline)
{
    // Reads the server's own database. Name and parameters are joined without a space, which gives
    // the expected strings their form.
    const auto events = [&] {
        QStringList lines;
        for (const auto& row : server::Database(server.Database()).Run("SELECT name, parameters FROM events"))
            lines << row[0].toString() + row[1].toString();
        return lines;
    };
    network.Cut();
    start(PHONE);
    // This profile has never reached the server, so the switch has its default.
    EXPECT_FALSE(RemoteConfigManager::Instance().IsKakuCommentSharingEnabled());
    settings().IncrementAppStartCounter();
    AnalyticsManager::Instance().RecordSinglePlay(puns);
    // Letter results are not yet switched on, so this one must be missing below, where only the
    // single play arrives.
    AnalyticsManager::Instance().RecordLetterResult(false, 1500, YAMA, 1, {});
    network.Restore();
    // The event recorded offline is sent by itself once the network is back.
    play(5);
    EXPECT_THAT(events(),
                ElementsAre(uR"(EN_FST_single_play{"classification":"ByGenre","genre":"Puns","grade":"Ten_N5"})"_s));

    // Major version 2 against the latest, 3, set below. It must be in place before the device
    // starts.
    QCoreApplication::setApplicationVersion(u"2.9"_s);
    configure(u"IsLRLE"_s, u"true"_s);
    configure(u"CurrentSeasonName"_s, u"Spring"_s);
    configure(u"LatestMajorVersion"_s, u"3"_s);
    start(PHONE);
    EXPECT_FALSE(RemoteConfigManager::Instance().IsMajorVersionLatest());
    EXPECT_EQ(RemoteConfigManager::Instance().GetCurrentSeasonName(), u"Spring"_s);
    // With IsLRLE true, the result is now sent. Each answer time is written with a bar before it,
    // so 0.3 and 1 become "|0.3|1".
    AnalyticsManager::Instance().RecordLetterResult(true, 1500, YAMA, 0.5f, {0.3f, 1});
    play(0.1f);
    EXPECT_EQ(events().value(1),
              uR"(letter_result_obd{"delay":0.5,"kaku_ans_time":"|0.3|1","letter":"山","rate":1500})"_s);
    AnalyticsManager::Instance().RecordBattleResult(1510, 1480, u"WON"_s, true);
    play(0.1f);
    EXPECT_EQ(events().value(2), uR"(battle_result{"md":"True","my_rate":1510,"op_rate":1480,"result":"WON"})"_s)
        << "truth values go as text, the only kind besides numbers that the server takes";

    // Unlike at the first start, the profile now holds the operator's values, and they apply
    // without a connection.
    network.Cut();
    start(PHONE);
    EXPECT_TRUE(RemoteConfigManager::Instance().IsLetterResultLoggingEnabled());
    EXPECT_EQ(RemoteConfigManager::Instance().GetCurrentSeasonName(), u"Spring"_s);
}

} // namespace
