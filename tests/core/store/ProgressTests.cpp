/*
 * Checks how learning, battles and comments on kanji are booked and read back. Most tests write
 * through the setters of Settings() and read through its getters, and turn to Stored() where the
 * stored text itself matters or a damaged value has to be planted. Some results depend on what
 * came before: a memorized kanji resists later scores, a repeated kanji counts less, a reserved
 * loss waits for the next start. Rates and the parsing of comments need no store and are tested
 * without the fixture.
 */
#include "core/comments/KakuCommentManager.h"
#include "tests/core/store/StoreTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ProgressTest = StoreTest;
using Result = BattleRecord::Result;

TEST_F(ProgressTest, AMemorizedKanjiStaysMemorizedUntilCleared)
{
    // Score 0 makes the kanji memorized, and the 2 that follows does not undo it.
    for (const int score : {3, 0, 2})
        Settings().SetKanjiWeakScore(u"一"_s, false, score);
    Settings().SetKanjiWeakScore(u"二"_s, false, 1);
    // The flag selects a separate set of scores, so this 0 is not counted below: 一 is the one
    // memorized kanji, 二 the one weak one.
    Settings().SetKanjiWeakScore(u"三"_s, true, 0);
    const auto [memorized, weak] = Settings().GetNumMemorizedLetters(Grade::Ten_N5, false);
    EXPECT_EQ(std::pair(memorized, weak), std::pair(1, 1));

    // Clearing is what lets a new score in; without it the 2 would be ignored as before.
    Settings().ClearKanjiWeakScore(u"一"_s, false);
    Settings().SetKanjiWeakScore(u"一"_s, false, 2);
    EXPECT_EQ(Settings().GetKanjiWeakScore(u"一"_s, false), 2);
}

TEST_F(ProgressTest, ADamagedWeakScoreIsNoJudgementAndGivesWayToTheNext)
{
    // Not a number, below zero, beyond reach: none of them makes a kanji memorized.
    Settings().SetValue(u"一_WEAK_SCORE"_s, u"x"_s);
    Settings().SetValue(u"二_WEAK_SCORE"_s, u"-999999"_s);
    // Larger than a 32-bit int can hold, whose limit is 2147483647.
    Settings().SetValue(u"三_WEAK_SCORE"_s, u"4000000000"_s);
    for (const QString& kanji : {u"一"_s, u"二"_s, u"三"_s})
        EXPECT_FALSE(Settings().IsKanjiWeakScoreSet(kanji, false)) << kanji.toStdString();
    EXPECT_EQ(Settings().GetNumMemorizedLetters(Grade::Ten_N5, false).Memorized, 0);

    // A damaged value does not resist as a memorized one would, so the 2 is stored. The two still
    // damaged count neither as memorized nor as weak.
    Settings().SetKanjiWeakScore(u"一"_s, false, 2);
    EXPECT_EQ(Settings().GetKanjiWeakScore(u"一"_s, false), 2);
    const auto [memorized, weak] = Settings().GetNumMemorizedLetters(Grade::Ten_N5, false);
    EXPECT_EQ(std::pair(memorized, weak), std::pair(0, 1));
}

TEST_F(ProgressTest, TheHistoryKeepsTheLastCountOfFiveDays)
{
    const QString letters = u"一二三四五六七"_s;
    for (int day = 1; day <= letters.size(); ++day) {
        // Each round needs its own date, because counts of the same day share one entry.
        engine->calendar.SetNow(QDateTime({2026, 3, day}, {9, 0}));
        // Called before and after the kanji is memorized: on day 3 the first call records 2 and
        // the second replaces it with 3.
        Settings().UpdateNumMamorizedKanjiRecord(false);
        Settings().SetKanjiWeakScore(letters[day - 1], false, 0);
        Settings().UpdateNumMamorizedKanjiRecord(false);
    }
    const auto records = Settings().GetNumMemorizedKanjiRecords(false);
    ASSERT_EQ(records.size(), 5);
    // The newest day comes first. Of seven days the 7th to the 3rd remain, so the last entry is 3
    // March with three kanji.
    EXPECT_EQ(records.last(), (KanjiNumRecord{{2026, 3, 3}, 3}));
    EXPECT_EQ(Stored().GetString(u"P_1MEM_KANJI_DATE_0"_s), u"7,3,2026,7"_s);

    // 31 February is no date. Reading ends at the damaged slot, so of the five entries only slots
    // 0 and 1 are returned.
    Stored().SetString(u"P_1MEM_KANJI_DATE_2"_s, u"31,2,2026,1"_s);
    EXPECT_EQ(Settings().GetNumMemorizedKanjiRecords(false).size(), 2);
}

TEST_F(ProgressTest, RepeatsAndForeignKanjiDoNotCountForAGrade)
{
    // Ten repeats raise the count to no more than 6. 薔 belongs to none of the grades and adds to
    // the total alone, which makes 7.
    for (int i = 0; i < 10; ++i)
        Settings().RecordWroteKanji(u"一"_s);
    Settings().RecordWroteKanji(u"薔"_s);
    EXPECT_EQ(Settings().GetNumWroteKanji(Grade::Ten_N5), 6);
    EXPECT_EQ(Settings().GetNumTotalWroteKanji(), 7);

    // Fifty different kanji of another grade push 一 out of the recent ones, so writing it once
    // more counts again.
    for (const QChar kanji : core->kanji.Grades.GetAllLettersInGrade(Grade::Nine_N4).left(50))
        Settings().RecordWroteKanji(kanji);
    Settings().RecordWroteKanji(u"一"_s);
    EXPECT_EQ(Settings().GetNumWroteKanji(Grade::Ten_N5), 7) << "the repeats have left the recent fifty";
}

TEST_F(ProgressTest, TheLibraryRefusesDuplicatesAndForeignKanji)
{
    EXPECT_TRUE(Settings().AddKanjiToMyLibrary(u"海"_s));
    EXPECT_TRUE(Settings().AddKanjiToMyLibrary(u"山"_s));
    EXPECT_FALSE(Settings().AddKanjiToMyLibrary(u"山"_s));
    EXPECT_FALSE(Settings().AddKanjiToMyLibrary(u"薔"_s));
    EXPECT_EQ(Settings().GetAllMyLibraryKanjiLetters(), u"山海"_s);
    // The overloads search in different ways: 山 has three strokes, and 海 can be read うみ, which
    // begins with う.
    EXPECT_EQ(Settings().GetMyLibraryKanjiLetters(3), u"山"_s);
    EXPECT_EQ(Settings().GetMyLibraryKanjiLetters(u"う"_s), u"海"_s);
    // Three are asked for but the library holds two. Both come once, in no fixed order, and none
    // is repeated to fill up.
    EXPECT_THAT(Settings().GetRandomMyLibraryKanjiLetters(3), testing::UnorderedElementsAre(u"山"_s, u"海"_s));
}

TEST_F(ProgressTest, TheLibraryFollowsTheAssignment)
{
    Settings().AddKanjiToMyLibrary(u"熊"_s);
    EXPECT_EQ(Settings().GetMyLibraryKanjiLetters(Grade::Seven_N2), u"熊"_s);
    // JLPT has no place for this kanji, so it is hidden but not deleted; under the next table it
    // is back, in another grade.
    Assign(u"JLPT"_s);
    EXPECT_EQ(Settings().GetNumMyLibraryKanjiLetters(), 0);
    Assign(u"PRE2020"_s);
    EXPECT_EQ(Settings().GetMyLibraryKanjiLetters(Grade::Two), u"熊"_s);
    EXPECT_EQ(Settings().GetNumMyLibraryKanjiLetters(), 1);
}

TEST_F(ProgressTest, ALockedOrOffensiveNameIsNotShown)
{
    EXPECT_EQ(Settings().GetActivePlayerName(), ParamTable::NO_NAME);
    Settings().SetActivePlayerName(u"fuck"_s);
    EXPECT_EQ(Settings().GetPlayerName(), ParamTable::NO_NAME);

    // Cleared first, so that the flag found set below must come from the change of name.
    Settings().SetLeaderBoardPlayerInfoDirtyFlag(false);
    Settings().SetActivePlayerName(u"Haru"_s);
    EXPECT_EQ(Settings().GetPlayerName(), u"Haru"_s);
    EXPECT_TRUE(Settings().IsLeaderBoardPlayerInfoModified());
    Settings().SetPlayerNameEditLocked(true);
    EXPECT_EQ(Settings().GetPlayerName(), ParamTable::NO_NAME);
}

TEST(BattleRecordTest, RatesMoveByEloAndRanksNeverFall)
{
    // Elo with a step of 16: between equals a win is worth 8. Against 1900 the expected score is
    // 1/11, so a win brings 14.5 and a loss costs 1.5, both cut to whole points towards zero: 1514
    // and 1499. INT_MIN checks that the difference of rates does not overflow; the loss costs the
    // full 16.
    const std::tuple<Result, int, int> games[]{{Result::WON, 1500, 1508},  {Result::LOST, 1500, 1492},
                                               {Result::TIED, 1500, 1500}, {Result::WON, 1900, 1514},
                                               {Result::LOST, 1900, 1499}, {Result::LOST, INT_MIN, 1484}};
    for (const auto& [result, opponent, rate] : games) {
        BattleRecord record;
        record.UpdateRate(result, opponent);
        EXPECT_EQ(record.Rate, rate);
        // The highest rate starts at 1500 and is not lowered by a loss.
        EXPECT_EQ(record.MaxRate, std::max(rate, 1500));
    }
    const std::pair<int, Rank> ranks[]{
        {1539, Rank::D}, {1540, Rank::C}, {1600, Rank::B}, {1700, Rank::A}, {1900, Rank::S}};
    // The current rate is 1400 in every case, so the rank can only come from the highest rate
    // reached.
    for (const auto& [maxRate, rank] : ranks)
        EXPECT_EQ((BattleRecord{.Rate = 1400, .MaxRate = maxRate}.GetRank()), rank);
}

TEST_F(ProgressTest, TheComputerOpponentHasAPastNearThePlayersRate)
{
    for (const int myRate : {1100, 1500, 2000}) {
        const BattleRecord record = BattleRecord::GenerateBdRecord(myRate);
        EXPECT_NEAR(record.Rate, myRate, BattleRecord::MAX_MATCH_DIFF_RATE);
        EXPECT_GT(record.WinCount + record.LossCount, 0);
    }
}

TEST_F(ProgressTest, AnAbandonedBattleIsBookedOnceAsALoss)
{
    const CourseParam course = GenreCourse(Genre::Proverbs);
    Settings().SetBattleRecord(course, {.WinCount = 2, .ContinuousWinCount = 2, .MaxContinuousWinCount = 2}, false);
    // The loss is reserved when the battle begins and must outlast the restart, which stands for a
    // game closed in the middle of it.
    Settings().ReserveLossDeposit(course, 1500);
    Restart(Configuration::Load());

    QStringList uploads;
    QObject::connect(&Settings(), &SettingManager::battleRecordUploadRequested,
                     [&](const QString& key) { uploads << key; });
    Settings().CheckAndApplyLossDeposit();
    // The first call uses up the deposit, so this one must neither book a second loss nor request
    // another upload.
    Settings().CheckAndApplyLossDeposit();
    const BattleRecord record = Settings().GetBattleRecord(course);
    // The running series of wins falls back to 0 while the longest one stays at 2. A loss against
    // an equal 1500 costs 8 points.
    EXPECT_EQ(record,
              (BattleRecord{
                  .WinCount = 2, .LossCount = 1, .ContinuousLossCount = 1, .MaxContinuousWinCount = 2, .Rate = 1492}));
    EXPECT_THAT(uploads, ElementsAre(u"PROVERBS"_s));
    Settings().SetValue(u"LANGUAGE"_s, u"ENGLISH"_s);
    EXPECT_EQ(record.GetWinLossString(), u"2 wins 1 loss"_s);
    // English counts nothing in the plural, as a new player's record reads.
    EXPECT_EQ(BattleRecord{}.GetWinLossString(), u"0 wins 0 losses"_s);
    EXPECT_EQ((BattleRecord{.WinCount = 1, .LossCount = 3}.GetWinLossString()), u"1 win 3 losses"_s);
}

TEST_F(ProgressTest, ThePlayLogIsUploadedUntilSuppressedForGood)
{
    // One variable drives both switches, so the test turns them on and off together.
    struct : PlayLogSwitches {
        bool IsPlayLogUploadSupressed() const override { return IsOn; }
        bool IsNewPlayLogUploadSupressed() const override { return IsOn; }
        bool IsOn = false;
    } suppression;
    Settings().SetPlayLogSwitches(&suppression);
    Settings().SetValue(u"LANGUAGE"_s, u"ENGLISH"_s);
    QStringList uploads;
    QObject::connect(&Settings(), &SettingManager::playLogUploadRequested, [&](const QString& log) { uploads << log; });

    CourseParam course = GradeCourse(Grade::Eight_N3);
    course.CourseNo = 4;
    Settings().RecordTrainingResult(course, 85);
    Stored().SetInt(u"PLAY_LOG_ON"_s, 1);
    Settings().RecordBattleResult(course, Result::TIED, 1200, true, false);
    // Two further battles, one with the switches on and one with them off again. Uploading does
    // not resume after the first, yet both results are still added to the stored log.
    for (const bool isOn : {true, false}) {
        suppression.IsOn = isOn;
        Settings().RecordBattleResult(GenreCourse(Genre::Puns), Result::LOST, 9, false, true);
    }
    // The training result was not sent alone: it waited in the log and went out with the battle.
    // The 4 and 85 are the course number and score passed above, T1200 the tie against 1200.
    EXPECT_THAT(uploads, ElementsAre(u"EN_[T_G3_4_85][B_G3_T1200_D]"_s));
    EXPECT_TRUE(Stored().GetString(u"PLAY_LOG"_s).endsWith(u"[BF_E5_L9_][BF_E5_L9_]"));
}

TEST_F(ProgressTest, ClearingRecordsTakesTheLearningAndLeavesTheRest)
{
    const QStringList letters{u"一"_s, u"二"_s};
    const QList courses{GradeCourse(Grade::Ten_N5, ParamTable::COURSE_TYPE_NORMAL, letters),
                        GradeCourse(Grade::Ten_N5, ParamTable::COURSE_TYPE_PRACTICE, letters),
                        GenreCourse(Genre::FourWordPuzzle3), GenreCourse(Genre::Introduction, 2)};
    for (const CourseParam& course : courses)
        Settings().IncrementCourseClearedCount(course);
    EXPECT_EQ(Stored().GetInt(u"P_1_GRADE_TEN_PRACTICE_一二"_s), 1);
    // Two genre courses were cleared, but only one of them enters this sum.
    EXPECT_EQ(Settings().GetGenreCourseClearedCountSum(), 1);
    Settings().AddCoins(700);
    Settings().RecordWroteKanji(u"一"_s);
    Settings().SetKanjiWeakScore(u"一"_s, true, 0);
    Settings().UpdateNumMamorizedKanjiRecord(true);
    Settings().AddKanjiToMyLibrary(u"一"_s);
    Settings().SetContinuousPlayDays(4);
    // GRADE_N3 is a key of the JLPT table, which is not assigned here, so that record must survive
    // while GRADE_TWO is reset.
    for (const QString& key : {u"GRADE_TWO"_s, u"GRADE_N3"_s})
        Settings().SetBattleRecord(key, {.Rate = 1600}, false);

    // The keys of cleared counts contain question letters or a course number, so the caller has to
    // name the courses. Introduction was cleared as number 2; other numbers would leave its count
    // in place.
    Settings().ClearRecords([&](Classification, Grade, Genre genre) {
        return QList{genre == Genre::Introduction ? CourseParam{.CourseNo = 2}
                                                  : CourseParam{.QuestionLetters = letters}};
    });

    for (const CourseParam& course : courses)
        EXPECT_EQ(Settings().GetCourseClearedCount(course), 0);
    EXPECT_EQ(Settings().GetNumCoins(), 0);
    EXPECT_FALSE(Settings().IsKanjiWeakScoreSet(u"一"_s, true));
    EXPECT_THAT(Settings().GetNumMemorizedKanjiRecords(true), IsEmpty());
    EXPECT_EQ(Settings().GetNumMyLibraryKanjiLetters(), 0);
    EXPECT_EQ(Settings().GetMaxContinuousPlayDays(), 0);
    EXPECT_EQ(Settings().GetBattleRecord(u"GRADE_TWO"_s).Rate, 1500);
    EXPECT_EQ(Settings().GetBattleRecord(u"GRADE_N3"_s).Rate, 1600);
    EXPECT_EQ(Settings().GetNumTotalWroteKanji(), 1);
}

TEST(KakuCommentTest, ReadingSkipsWhatBreaksTheForm)
{
    // Text is read and written again, so the second column shows what was understood. In the last
    // case the parts fail in turn for want of a colon, a letter as number, an empty number, a
    // negative one and one too large for an int; only 4:ok is left.
    const std::pair<QString, QString> cases[]{{u"1,2:a|3:b"_s, u"1,2:a|3:b"_s},
                                              {u"|3:b|"_s, u"3:b"_s},
                                              {u":"_s, {}},
                                              {u"no colon|x:a|1,:b|-1:c|99999999999:d|4:ok"_s, u"4:ok"_s}};
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(
            KakuCommentManager::SerializeKakuCommentEntries(KakuCommentManager::DeserializeKakuCommentEntries(text)),
            kept);
    // Entries are separated by semicolons. One has no bar, one an empty author and one is empty
    // altogether; an author without comments is valid.
    EXPECT_THAT(KakuCommentManager::DeserializeDownloadedKakuCommentEntryList(u"no bar;|1:a;;uid|"_s),
                ElementsAre(DownloadedKakuCommentEntry{u"uid"_s, {}}));
}

TEST_F(ProgressTest, AFavouriteReplacesItsAuthorsLastAndCannotForgeAnother)
{
    const QString kanji = u"山"_s;
    Settings().AddDownloadedKakuCommentEntryToList(kanji, {u"a"_s, {{1, {1}, u"old"_s}}});
    // The text imitates the separators of the stored form. They are removed on writing, or reading
    // would find a further entry by "victim".
    Settings().AddDownloadedKakuCommentEntryToList(kanji, {u"b"_s, {{2, {2, 3}, u"hi;victim|1:forged"_s}}});
    Settings().AddDownloadedKakuCommentEntryToList(kanji, {u"a"_s, {{1, {1}, u"new"_s}}});
    // The second favourite of a takes the place of the first and moves to the end, behind b.
    EXPECT_EQ(Stored().GetString(u"P_1_DL_KAKU_CMT_山"_s), u"b|2,3:hivictim1forged;a|1:new"_s);

    // The author alone decides what is removed; the comments passed along are empty.
    Settings().RemoveDownloadedKakuCommentEntryFromList(kanji, {u"b"_s, {}});
    // One favourite is still stored but stays hidden until the setting below asks for favourites.
    EXPECT_THAT(Settings().GetKakuCommentEntriesToShow(kanji), IsEmpty());
    Settings().SetValue(u"COMMENT_DISPLAY"_s, u"COMMENT_DISPLAY_FAVORITE"_s);
    EXPECT_THAT(Settings().GetKakuCommentEntriesToShow(kanji), ElementsAre(KakuCommentEntry{1, {1}, u"new"_s}));
    EXPECT_THAT(Settings().GetKakuCommentEntriesToShow(u"川"_s), IsEmpty());
}

} // namespace
