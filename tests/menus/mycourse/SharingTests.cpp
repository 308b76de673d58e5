/*
 * Checks how courses leave one player's game and reach another's, and how links from outside are
 * received. SharingTest runs a server process behind a network that can be cut, and changes
 * players by shutting the game down and booting it with another profile. The other tests stay
 * within one game, or start the built program itself. Whether a shared file exists is mostly read
 * from the messages after opening its link: DOWNLOAD_ADD_CONFIRM means that it was found,
 * DOWNLOAD_FAILED that it was not.
 */
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudManager.h"
#include "core/cloud/CloudStorageManager.h"
#include "handwriting/pen/StrokeLogManager.h"
#include "menus/mycourse/links/DeepLinkManager.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/servers/FaultyNetwork.h"
#include "tests/harness/servers/ServerProcess.h"
#include "tests/menus/mycourse/MyCourseTest.h"
#include "ui/share/ShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>

namespace {

// The link follows from the course's file path alone, so a test can have it before the course is
// uploaded and after it is deleted.
QString linkOf(const MyCourseParam& course)
{
    return DeepLinkManager::GetDeepLinkUrlFromFilePath(CloudStorageManager::GetFilePath(course));
}

void openLink(const QString& link)
{
    DeepLinkManager::Instance().OnDeepLinkActivated(link);
}

/// Two players, one after the other, and a real server.
class SharingTest : public MyCourseTest {
protected:
    // Boot reads the options, so they are set between Shutdown and Boot. The launch link is set on
    // every call, and leaving it out clears the one from the player before. With the same profile
    // this is a plain restart.
    void Become(const QTemporaryDir& profile, const QString& launchLink = {})
    {
        Shutdown();
        Options.Engine.ProfileFolder = profile.path();
        Options.Server = network.Endpoint();
        Options.LaunchLink = launchLink;
        Boot();
        ASSERT_TRUE(WaitUntil([] { return CloudAuthManager::Instance().IsSignedIn(); }));
    }

    // Looks only at the course with id 1, the one these tests share or delete.
    static bool IsSynced() { return !SettingManager::Instance().GetMyCourseParamUnfinishedSync(1); }

    // The server must be declared before the network, whose initializer asks for its endpoint.
    // Members are destroyed in reverse, so the network goes first.
    ServerProcess server;
    FaultyNetwork network{server.Endpoint()};
    // Alice uses the fixture's own profile folder and Bob a second one. Both last for the whole
    // test, so each player finds the earlier courses again.
    QTemporaryDir& alice = ProfileFolder;
    QTemporaryDir bob;
};

// Alice shares, Bob downloads twice and plays, Alice withdraws, and Bob's last try fails while his
// two copies stay.
TEST_F(SharingTest, ACourseTravelsByItsLinkUntilItIsWithdrawn)
{
    Become(alice);
    // The count is set so that the download can show that it travels with the questions. The tag
    // in the title must be shown as plain text.
    AddSentenceCourse(u"<b>Nature"_s, FIVE_SENTENCES)->MyQuestionEntries[1].WeakCount = 2;
    OpenMyCourse(1);
    ShareCourse();
    ASSERT_TRUE(WaitUntil([] { return IsVisible(u"shareLink"_s); }));
    Tap(u"MY_COURSE_COPY_LINK"_s);
    // The copied text has the link on its second line.
    const QString link = QGuiApplication::clipboard()->text().section(u'\n', 1, 1);

    Become(bob, link);
    Answer(u"DOWNLOAD_CONFIRMATION"_s);
    // The course is named in the sentence, in quotes, as the game's messages quote names.
    EXPECT_TRUE(WaitUntil([] {
        return IsVisible(u"confirmMessage"_s) && TextOf(u"confirmMessage"_s).contains(u"“<b>Nature”"_s);
    })) << TextOf(u"confirmMessage"_s).toStdString();
    Answer(u"DOWNLOAD_SUCCEEDED"_s);
    ASSERT_EQ(Stored().size(), 1);
    EXPECT_EQ(SentencesOf(Stored()[0]), FIVE_SENTENCES);
    EXPECT_EQ(Stored()[0].MyQuestionEntries[1].WeakCount, 2);
    // Bob's copy is his own and must not count as shared by him.
    EXPECT_FALSE(Stored()[0].IsSyncToCloud);
    // That was the very first start of his game.
    GoThroughFirstRun();

    openLink(link);
    Answer(u"DOWNLOAD_CONFIRMATION"_s);
    // With a course already stored, the game asks before it adds another. In the empty game above
    // it didn't.
    Answer(u"DOWNLOAD_ADD_CONFIRM"_s);
    Answer(u"DOWNLOAD_SUCCEEDED"_s);
    OpenMyCourse(2);
    Train();
    EXPECT_EQ(Stored().at(1).MyQuestionEntries[0].QuestionPosedCount, 1);

    Become(alice);
    OpenMyCourse(1);
    TapAll(u"MY_COURSE_SHARE MY_COURSE_UNSHARE confirmYes"_s);
    // Waits for the cleared flag and for the finished sync. The flag alone could change before the
    // file is gone from the server, and Bob might still get it.
    ASSERT_TRUE(WaitUntil([] { return !Stored()[0].IsSyncToCloud && IsSynced(); }));

    Become(bob, link);
    Answer(u"DOWNLOAD_CONFIRMATION"_s);
    Answer(u"DOWNLOAD_FAILED"_s);
    EXPECT_EQ(Stored().size(), 2);
}

// Both an upload and a deletion are tried with the network cut, and each must be made good by the
// next start.
TEST_F(SharingTest, WhatFailsOfflineIsDoneAtTheNextStart)
{
    Become(alice);
    const QString link = linkOf(*AddKanjiCourse({}, u"山川木月一"_s));
    OpenMyCourse(1);
    network.Cut();
    ShareCourse();
    Answer(u"UPLOAD_FAILED"_s);
    RunFor(1);
    EXPECT_FALSE(Sees(UiText(u"UPLOADING_FILE"_s)));

    network.Restore();
    Become(alice);
    ASSERT_TRUE(WaitUntil(IsSynced));
    openLink(link);
    Answer(u"DOWNLOAD_CONFIRMATION"_s);
    // Reaching this question proves that the upload was made up for. The No keeps a second course
    // out of the store.
    Answer(u"DOWNLOAD_ADD_CONFIRM"_s, u"confirmNo"_s);

    OpenMyCourse(1);
    network.Cut();
    TapAll(u"MY_COURSE_DELETE confirmYes"_s);
    RunFor(1);
    network.Restore();
    Become(alice);
    ASSERT_TRUE(WaitUntil(IsSynced));
    openLink(link);
    Answer(u"DOWNLOAD_CONFIRMATION"_s);
    Answer(u"DOWNLOAD_FAILED"_s);
}

// The log file disappears once it is sent, and that is the sign the test waits for.
TEST_F(SharingTest, ADeveloperSendsTheStrokeLog)
{
    Options.Config.IsReleaseMode = false;
    Become(ProfileFolder);
    QFile log(StrokeLogManager::GetStrokeLogFilePath());
    ASSERT_TRUE(log.open(QFile::WriteOnly));
    log.write("strokes");
    log.close();
    Tap(u"sendLog"_s);
    EXPECT_TRUE(WaitUntil([&] { return !log.exists(); }));
}

// The link is the same before and after the edit. Deleting one of five questions leaves four, too
// few to share, and the file is withdrawn without a further question.
TEST_F(MyCourseTest, AnEditReachesTheSharedFileAndTooFewQuestionsWithdrawIt)
{
    Boot();
    const QString link = linkOf(*AddSentenceCourse(u"old"_s, FIVE_SENTENCES));
    OpenMyCourse(1);
    ShareCourse();
    Find(u"shareLink"_s);
    TapAll(u"close MY_COURSE_EDIT"_s);
    Fill(u"courseTitle"_s, u"new"_s);
    Tap(u"courseOk"_s);
    openLink(link);
    Answer(u"DOWNLOAD_CONFIRMATION"_s);
    Answer(u"DOWNLOAD_ADD_CONFIRM"_s, u"confirmNo"_s);

    TapAll(u"MY_COURSE_EDIT question1 deleteQuestion confirmYes courseOk"_s);
    EXPECT_FALSE(Stored()[0].IsSyncToCloud);
    openLink(link);
    Answer(u"DOWNLOAD_CONFIRMATION"_s);
    Answer(u"DOWNLOAD_FAILED"_s);
}

// Puts bad files where the link of course 1 points, one that isn't JSON and one that is JSON but
// no acceptable course.
TEST_F(MyCourseTest, HostileLinksAndFilesGetAMessageAndStoreNothing)
{
    Boot();
    const QString path = CloudStorageManager::GetFilePath({.Id = 1});
    const QString link = DeepLinkManager::GetDeepLinkUrlFromFilePath(path);
    const QString folder = ParamTable::Instance().IsReleaseMode ? u"MyCourses/"_s : u"MyCourses_STAGE/"_s;
    for (const QByteArray& file : {"not json"_qba, R"({"CourseType":3})"_qba}) {
        CloudManager::Instance().Client().Files.Put(folder + path, file, [](const auto&) {});
        // Neither a link for someone else nor a repeat disturbs the one that waits.
        for (const QString& opened : {link, link, u"https://mc?"_s + path, u"tessaro://other?x"_s, u"tessaro:"_s})
            openLink(opened);
        Answer(u"DOWNLOAD_CONFIRMATION"_s);
        ASSERT_TRUE(RunUntil([] { return Sees(UiText(u"MY_COURSE_BAD_FILE"_s)); }));
        Answer(u"DOWNLOAD_FAILED"_s);
        // A repeated link that had been queued would ask again in this time.
        RunFor(6);
        EXPECT_FALSE(IsVisible(u"confirmMessage"_s));
    }
    // A path that leads out of the folder fails at once, without the download being offered.
    openLink(u"tessaro://mc?../Dev/someone/stroke_log.txt"_s);
    Answer(u"DOWNLOAD_FAILED"_s);
    EXPECT_TRUE(Stored().isEmpty());
}

// Nothing is expected to listen on this port. The game keeps trying quietly for the first seconds,
// and only then reports the failed connection.
TEST_F(MyCourseTest, ALinkGivesUpWithoutAServer)
{
    Options.Server = net::Endpoint::At(QUrl(u"ws://127.0.0.1:1"_s));
    Options.LaunchLink = u"tessaro://mc?someone/1ABCDEF0.tsro"_s;
    Boot();
    RunFor(4);
    EXPECT_FALSE(IsVisible(u"confirmMessage"_s));
    Answer(u"MY_COURSE_DOWNLOAD_CONNECTION_ERROR"_s);
}

TEST_F(MyCourseTest, TheShareSheetCopiesAndSavesWithoutOverwriting)
{
    Boot();
    ShareSheet::Instance().ShareText(u"Subject"_s, u"漢字"_s);
    TapAll(u"SHARE_SHEET_COPY SHARE_SHEET_SAVE SHARE_SHEET_SAVE"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"漢字"_s);
    const QFileInfoList files = QDir(ProfileFolder.filePath(u"shared"_s)).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 2);
    // Two kanji of three bytes each in UTF-8, with nothing added before or after.
    EXPECT_EQ(files[1].size(), 6);
    // Where to find it, as the player looks for it: no path of the machine.
    EXPECT_EQ(TextOf(u"shareStatus"_s), u"Saved as “tessaro-2.txt” in Tessaro’s folder of shared files."_s);
}

// Runs the built program twice on one profile. The second start must pass its link to the first
// and exit with 0, so the running game logs two links.
TEST(SecondStart, HandsItsLinkToTheRunningGameAndAKilledGameLeavesNoLock)
{
    const QTemporaryDir profile;
    const QString program = TestProcess::BuildPath(u"bin/tessaro"_s);
    const QStringList arguments{u"--verbose"_s, u"--profile"_s, profile.path(), u"tessaro://mc?secret/1ABCDEF0.tsro"_s};
    // The second round reuses the profile of a game that was killed and had no chance to clean up.
    // It must start as a first game again.
    for (int round = 0; round < 2; ++round) {
        QProcess game;
        QByteArray log;
        // Reads on until the count is reached or 60 seconds pass without output. The count must
        // match exactly, so a link logged twice fails.
        const auto getsLink = [&](int count) {
            while (log.count("Deep link host:mc") < count && game.waitForReadyRead(60'000))
                log += game.readAll();
            return log.count("Deep link host:mc") == count;
        };
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(program, arguments);
        EXPECT_TRUE(getsLink(1));
        EXPECT_EQ(QProcess::execute(program, arguments), 0);
        EXPECT_TRUE(getsLink(2));
        // The path within the link must stay out of the log, even with --verbose.
        EXPECT_FALSE(log.contains("secret"));
        game.kill();
        game.waitForFinished();
    }
}

} // namespace
