/*
 * Takes the player's own courses through adding, ordering, copying, deleting and sharing, with
 * restarts in between to show what the store keeps. The courses are held by the one
 * MyCourseParamManager, while Settings() and Stored() reach the values beneath it, also to plant
 * damaged ones. The sharing service is replaced by one that notes uploads and keeps the failure
 * handlers, so a test decides when and in which order withdrawals end.
 */
#include "tests/core/store/StoreTest.h"

using testing::ElementsAre;

namespace {

/// Holds the answers back until the test gives them.
struct SlowSharing : MyCourseSharing {
    // Neither handler is called or kept, so an upload remains unconfirmed for good.
    void UploadMyCourse(const MyCourseParam& course, TextHandler, TextHandler) override { Uploaded << course.Id; }
    void DeleteMyCourse(const MyCourseParam&, TextHandler, TextHandler onFailed) override
    {
        // Only the failure handler is kept, so a withdrawal can end here in no other way than by
        // failing.
        FailWithdrawal << onFailed;
    }

    QList<int> Uploaded;
    QList<TextHandler> FailWithdrawal;
};

class MyCourseTest : public StoreTest {
protected:
    MyCourseTest() { Courses().SetSharing(&sharing); }

    static MyCourseParamManager& Courses() { return MyCourseParamManager::Instance(); }

    static MyCoursePtr Add(const QString& title, bool isShared = false)
    {
        // The lowest free id is taken, so the first course added to an empty list gets 1, the next
        // 2. The tests name courses by these ids.
        const auto course =
            std::make_shared<MyCourseParam>(MyCourseParam{.Id = Settings().GetMinVacantCourseId(), .Title = title});
        Courses().AddAndSaveMyCourseParam(course);
        // Sets the mark of a shared course without asking for an upload, so Uploaded stays empty.
        if (isShared)
            course->SetSyncToCloud();
        return course;
    }

    static QString Titles()
    {
        QStringList titles;
        for (const MyCoursePtr& course : Courses().GetAllMyCourseParams())
            titles << course->Title;
        return titles.join(u' ');
    }

    SlowSharing sharing;
    LogCatcher log;
};

TEST_F(MyCourseTest, CoursesComeBackAfterARestartInTheirOrder)
{
    const MyCoursePtr kanji = Add(u"a"_s);
    kanji->KanjiSelections = {u"山"_s, u"川"_s, u"一"_s, u"二"_s};
    // Four kanji are one too few; the fifth, added below, makes the course playable.
    EXPECT_FALSE(kanji->IsReadyToPlay());
    kanji->KanjiSelections << u"三"_s;
    kanji->PosePriority = MyCoursePosePriority::Weak;
    kanji->Save();
    const MyCoursePtr sentences = Add(u"b"_s);
    sentences->CourseType = MyCourseType::ByQuestionEntry;
    sentences->MyQuestionEntries = {{{u"[山,やま]"_s}}, {{u"[川,かわ]だ"_s}, 2, 2, 1}};
    sentences->Save();
    // A swap changes places, not ids: b moves to the front but keeps id 2, so its key still ends
    // in 2.
    Courses().SwapMyCourseNo(1, 2);
    EXPECT_EQ(Stored().GetString(u"P_1_MY_CRS_MQR_2"_s), u"0,0|2,1"_s);

    Restart();
    const auto& loaded = Courses().GetAllMyCourseParams();
    ASSERT_EQ(Titles(), u"b a"_s);
    EXPECT_TRUE(loaded[0]->IsContentsEqual(*sentences) && loaded[1]->IsContentsEqual(*kanji));
    EXPECT_EQ(loaded[0]->MyQuestionEntries[1].QuestionPosedCount, 2);
    EXPECT_EQ(loaded[1]->PosePriority, MyCoursePosePriority::Weak);
    EXPECT_TRUE(loaded[1]->IsReadyToPlay());
    sentences->MyQuestionEntries[1].IsYomi = true;
    EXPECT_FALSE(loaded[0]->IsContentsEqual(*sentences));
}

TEST_F(MyCourseTest, DamagedKeysHideNoCourse)
{
    // In turn the order lacks course 2, names an unknown 9, repeats 3 and holds something that is
    // no number. Each time the whole order is dropped in favour of the ids, so 3,1 does not give
    // "c a".
    for (const QString& title : {u"a"_s, u"b"_s, u"c"_s})
        Add(title);
    for (const QString& order : {u"3,1"_s, u"3,1,9"_s, u"3,3,1"_s, u"3,x,1"_s}) {
        Stored().SetString(u"P_1_ID_ODR"_s, order);
        Courses().ReloadMyCourseParam();
        EXPECT_EQ(Titles(), u"a b c"_s) << order.toStdString();
    }

    // Three questions meet four pairs. 7 has no comma and x is no number, so both give 0; 4,2
    // gives 4; 9,9 has no question and is ignored.
    Stored().SetString(u"P_1_MY_CRS_C_1"_s, u"p|q|r"_s);
    Stored().SetString(u"P_1_MY_CRS_MQR_1"_s, u"7|x,1|4,2|9,9"_s);
    EXPECT_THAT(Settings().GetMyCourseQuestionEntries(1),
                testing::ElementsAreArray({testing::Field(&MyQuestionEntry::QuestionPosedCount, 0),
                                           testing::Field(&MyQuestionEntry::QuestionPosedCount, 0),
                                           testing::Field(&MyQuestionEntry::QuestionPosedCount, 4)}));
}

TEST_F(MyCourseTest, ACopyIsUnsharedAndTakesThePlaceOfWhatItReplaces)
{
    Add(u"a"_s, true);
    Add(u"b"_s);
    Add(u"0123456789"_s);
    // The first call overwrites b, the other two append. A copy of a copy does not gain a second
    // suffix, and a title is cut at twelve characters: ten digits leave room for two of the four.
    Courses().CopyMyCourseParam(1, 2, false);
    Courses().CopyMyCourseParam(2, 0, true);
    Courses().CopyMyCourseParam(3, 0, true);
    EXPECT_EQ(Titles(), u"a aのコピー 0123456789 aのコピー 0123456789のコ"_s);
    EXPECT_FALSE(Courses().GetMyCourseParamById(2)->IsSyncToCloud);
}

TEST_F(MyCourseTest, TheHundredAndFirstCourseIsRefused)
{
    // The loop runs 101 times, once more than there is room for.
    for (int i = 0; i <= ParamTable::NUM_MAX_MY_COURSES; ++i)
        Add(u"a"_s);
    EXPECT_EQ(Courses().GetMaxMyCourseNo(), 100);
    EXPECT_TRUE(Settings().IsNumMyCoursesFull());
    Courses().DeleteMyCourseParam(Courses().GetMyCourseParamById(42));
    EXPECT_EQ(Settings().GetMinVacantCourseId(), 42);
}

TEST_F(MyCourseTest, PendingUploadsAndWithdrawalsAreRememberedUntilConfirmed)
{
    Courses().SyncMyCourseParam(Add(u"uploading"_s));
    // This course has id 2. It is gone after the restart, but its unfinished withdrawal is still
    // on record under that id.
    Courses().DeleteMyCourseParam(Add(u"deleted"_s, true));
    Restart();
    EXPECT_EQ(Titles(), u"uploading"_s);
    EXPECT_TRUE(Settings().GetMyCourseParamUnfinishedSync(2));

    const MyCoursePtr course = Courses().GetMyCourseParamById(1);
    EXPECT_TRUE(course->HasUnfinishedSync);
    Settings().SetMyCourseParamUnfinishedSync(1, false);
    EXPECT_FALSE(course->HasUnfinishedSync);
}

TEST_F(MyCourseTest, TheStashWaitsForEveryWithdrawalAndIsSharedAgainOnce)
{
    QStringList finished;
    const auto onFinished = [&](const QString& message) { finished << message; };
    // With nothing shared there is no answer to wait for, so the handler is called at once, with
    // an empty message.
    Courses().StashAndUnsyncAllMyCourseParams(onFinished);
    EXPECT_THAT(std::exchange(finished, {}), ElementsAre(QString()));

    Add(u"a"_s, true);
    Add(u"b"_s);
    const MyCoursePtr deletedMeanwhile = Add(u"c"_s, true);
    Courses().StashAndUnsyncAllMyCourseParams(onFinished);
    EXPECT_FALSE(Courses().IsAnyMyCourseSyncToCloud());
    ASSERT_EQ(sharing.FailWithdrawal.size(), 2);
    // Answered in reverse order. The first answer must report nothing; the handler runs once,
    // after the second, and gets that one's message.
    sharing.FailWithdrawal[1](u"first"_s);
    sharing.FailWithdrawal[0](u"last"_s);
    EXPECT_THAT(finished, ElementsAre(u"last"_s));

    // A stashed course deleted in the meantime must not be shared again. The second call finds the
    // stash used up, so course 1 is uploaded once.
    Courses().DeleteMyCourseParam(deletedMeanwhile);
    Courses().SyncStashedMyCourseParams();
    Courses().SyncStashedMyCourseParams();
    EXPECT_THAT(sharing.Uploaded, ElementsAre(1));
}

} // namespace
