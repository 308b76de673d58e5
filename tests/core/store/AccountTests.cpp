/*
 * Moves a player's values between the device, the cached copy and the cloud, and checks which keys
 * arrive, which stay and which vanish. An in-memory map plays the cloud; the fixture hooks it to
 * the bridge of the setting manager, so that what the manager writes after a sign-in can be read
 * from the map. A test fills the store, runs MigrateSettings with one direction at a time and
 * compares key lists or values before and after. Each direction copies or deletes but not both, so
 * the order of the calls and of the sign-in flag matters.
 */
#include "core/media/TotalCoinDisplay.h"
#include "tests/core/store/StoreTest.h"

using testing::IsEmpty;

namespace {

// The map is open to the tests: they read from it what reached the cloud, and change it directly
// to act as another device would. CloudReplaceAll also drops the keys that the new map lacks,
// which CloudSet cannot do.
struct MemoryMirror : CloudMirror {
    void CloudSet(const QString& key, const QVariant& value) override { Values[key] = value; }
    void CloudDeleteKey(const QString& key) override { Values.remove(key); }
    void CloudReplaceAll(const QVariantMap& values) override { Values = values; }
    QVariantMap GetSnapshot() const override { return Values; }

    QVariantMap Values;
};

class AccountTest : public StoreTest {
protected:
    // The bridge gets the address of a member, so the fixture keeps the ownership. The body runs
    // after the members are constructed, hence the map already exists here.
    AccountTest() { Settings().GetPlayerPrefBridge().SetCloudMirror(&cloud); }

    static void SignInForTheFirstTime()
    {
        // Copying has to come before deleting, or nothing would be left to upload. The flag comes
        // last; what is written afterwards shows up in the cloud map.
        Settings().MigrateSettings(MigrateType::LocalToCloud);
        Settings().MigrateSettings(MigrateType::LocalToTrash);
        Settings().SetIsSignedInWithId(true);
    }

    // filter() keeps a key that contains the text anywhere, not just at its start, so the count is
    // right as long as no other key has it in its middle.
    static QStringList CachedKeys() { return Stored().Keys().filter(PlayerPrefBridge::CLOUD_CASH_PREFIX); }

    /// Writes a key of every kind that belongs to the player, under every assignment.
    void PlayEverything()
    {
        SettingManager& s = Settings();
        // The letters of a grade and the keys made from grades follow the assignment, so one pass
        // under a single table would leave the keys of the others unwritten.
        for (const QString& table : {u"JLPT"_s, u"PRE2020"_s, u"POST2020"_s}) {
            Assign(table);
            for (const Grade grade : ParamTable::GetGrades()) {
                const QString kanji = core->kanji.Grades.GetAllLettersInGrade(grade).left(1);
                s.AddKanjiToMyLibrary(kanji);
                s.SetNumWroteKanji(grade, 1);
                s.SetKanjiWeakScore(kanji, false, 1);
                s.SetKanjiWeakScore(kanji, true, 1);
                s.SetKakuCommentEntries(kanji, {});
                s.SetDownloadedKakuCommentEntryList(kanji, {});
                s.SetBattleRecord(GradeCourse(grade), {}, false);
                // The question letters become part of the key of a cleared count, so a course with
                // letters and one without are both needed.
                s.IncrementCourseClearedCount(GradeCourse(grade, ParamTable::COURSE_TYPE_NORMAL, {kanji}));
                s.IncrementCourseClearedCount(GradeCourse(grade, ParamTable::COURSE_TYPE_ONLINE_BATTLE));
            }
        }
        for (const Genre genre : ParamTable::GetGenres() + QList{Genre::Introduction, Genre::None})
            s.IncrementCourseClearedCount(GenreCourse(genre, 3));
        for (const Genre genre : ParamTable::GetGenres())
            s.SetBattleRecord(GenreCourse(genre), {}, false);
        for (const AvatarPartCategory category : ParamTable::GetAvatarPartCategories()) {
            s.SetAvatarPartColor(category, AvatarPartColor::Eye02);
            for (const AvatarPartTypeEntry* part : core->avatarParts.GetAvatarPartTypeList(category)) {
                s.SetIsAvatarPartEnabled(*part, true);
                s.SetAvatarPartType(category, *part);
            }
        }
        for (const ToolTypeEntry& tool :
             core->tools.GetToolTypeList(ToolCategory::Pen) + core->tools.GetToolTypeList(ToolCategory::Paper)) {
            s.SetIsToolEnabled(tool, true);
            core->tools.SetActiveToolType(tool);
        }
        // 100 is the highest number of courses the game accepts. This one is saved without the
        // course manager, so its id has to be put into the order by hand below.
        MyCourseParam course{.Id = 100};
        course.Save();
        course.SetSyncToCloud();
        s.SetMyCourseParamIdOrder({100});
        s.AddCoins(1);
        s.RecordWroteKanji(u"一"_s);
        s.UpdateNumMamorizedKanjiRecord(false);
        s.UpdateNumMamorizedKanjiRecord(true);
        s.SetContinuousPlayDays(2);
        s.IncrementNumFriendBattles();
        s.SetActivePlayerName(u"Haru"_s);
        s.SetPlayerNameEditLocked(false);
        s.SetFriendBattleKeywordHistories({u"a"_s, u"b"_s, u"c"_s});
        s.SetIsSetUpFlag();
        s.SetIsAgreedToShareKakuComment();
        s.SetIsAgreedToShareLeaderBoardInfo();
        s.IncrementCardViewerGuideShownCount();
        s.SetValue(u"SEND_RECEIVE_EMOTE"_s, u"SEND_RECEIVE_EMOTE_OFF"_s);
    }

    MemoryMirror cloud;
};

TEST_F(AccountTest, EverythingThatASignedInPlayerWritesAlsoMovesAtSignIn)
{
    PlayEverything();
    SignInForTheFirstTime();
    // QVariantMap keeps its keys sorted, so two key lists can be compared directly, whatever the
    // order of writing.
    const QStringList moved = cloud.Values.keys();

    // Played again, whatever did not move shows up in the cloud as a new key.
    PlayEverything();
    EXPECT_EQ(cloud.Values.keys(), moved);
    EXPECT_EQ(CachedKeys().size(), moved.size());
    // Each round of play adds one coin. 2 means that the coin from before the sign-in was carried
    // over and the second was added to it.
    EXPECT_EQ(Settings().GetNumCoins(), 2);

    // What remains without the cached prefix must be exactly these five keys. A new setting that
    // neither moves nor belongs to this list makes the test fail.
    QStringList left = Stored().Keys();
    left.removeIf([](const QString& key) { return key.startsWith(PlayerPrefBridge::CLOUD_CASH_PREFIX); });
    EXPECT_THAT(left, testing::UnorderedElementsAre(u"LAYOUT_MODE"_s, u"SCREEN_RECORDING"_s, u"SIGN_IN_W_ID"_s,
                                                    u"PLAYER_INFO_DIRTY_FLAG"_s, u"KC_PLAYER_INFO_DIRTY_FLAG"_s));
}

TEST_F(AccountTest, DeviceKeysThatLookLikeThePlayersStayBehind)
{
    // Taken before the setters run. A key that they create and the migration uploads is not in
    // this list and breaks the subset.
    const QStringList before = Stored().Keys();
    Settings().SaveLastPlayedCourse(Classification::ByGrade, Grade::Five, Genre::None, 3,
                                    ParamTable::COURSE_TYPE_NORMAL);
    Settings().SetIsTutorialShown(u"GRADE_TEN"_s);
    Settings().SetCurrentClassification(Classification::ByGenre);
    Settings().SetCurrentWideButtonColumn(Classification::ByGenre, 1);
    Settings().IncrementGenreCourseGuideShownCount();
    Settings().IncrementTranslationGuideShownCount();
    Settings().SetMyCourseParamUnfinishedSync(1, true);
    Settings().SetNotificationSentFlag(true);
    SignInForTheFirstTime();
    EXPECT_THAT(cloud.Values.keys(), testing::IsSubsetOf(before));
}

TEST_F(AccountTest, ADownloadReplacesWhatTheWholeGameShows)
{
    Settings().SetActivePlayerName(u"Haru"_s);
    SignInForTheFirstTime();
    // Opened before the download and never told to update here, so the migration itself has to
    // refresh it.
    const TotalCoinDisplay coins;
    // The sign-in has put the name into the cached copy too. If the download merged instead of
    // replacing, Haru would survive there.
    cloud.Values.remove(u"P_1_NAME"_s);
    cloud.Values.insert({{u"P_1_COINS"_s, 700},
                         {u"LANGUAGE"_s, u"ENGLISH"_s},
                         {u"BGM"_s, u"BGM_OFF"_s},
                         {u"P_1_MY_CRS_C_4"_s, u"山"_s},
                         {u"P_1_ID_ODR"_s, u"4"_s},
                         {u"KANJI_GRADE_ASSIGNMENT"_s, u"KANJI_GRADE_ASSIGNMENT_JLPT"_s}});

    Settings().MigrateSettings(MigrateType::CloudToLocalCache);
    core->strings.UpdateAllMenuStrings();

    EXPECT_EQ(Settings().GetPlayerName(), QString());
    EXPECT_EQ(coins.NumCoinText(), u"700"_s);
    EXPECT_EQ(core->strings.GetMenuLanguage(), Language::En);
    EXPECT_EQ(core->kanji.Grades.GetKanjiAssigment(), KanjiAssignment::Jlpt);
    EXPECT_EQ(engine->audio.MusicVolume(), 0);
    // The only course has id 4 but stands in first place, so the highest number is 1.
    EXPECT_EQ(core->myCourses.GetMaxMyCourseNo(), 1);
}

TEST_F(AccountTest, SigningOutLeavesNoCopyAndStartsAfresh)
{
    Settings().AddCoins(700);
    SignInForTheFirstTime();
    Settings().TurnOnPenOnlyMode();
    const QVariantMap inCloud = cloud.Values;

    // The cached values go while the player still counts as signed in. The cloud must not follow:
    // were these deletions mirrored, the account would lose its values, which the comparison with
    // inCloud below rules out.
    Settings().MigrateSettings(MigrateType::LocalCacheToTrash);
    Settings().SetIsSignedInWithId(false);
    core->strings.UpdateAllMenuStrings();

    EXPECT_THAT(CachedKeys(), IsEmpty());
    EXPECT_EQ(cloud.Values, inCloud);
    EXPECT_EQ(Settings().GetNumCoins(), 0);
    EXPECT_EQ(core->strings.GetMenuLanguage(), Language::Jp);
    EXPECT_EQ(Settings().GetNotificationHour(), 17);
}

TEST_F(AccountTest, TheCopyRestoresTheCloudOrTheDeviceWhenTheAccountIsDeleted)
{
    SignInForTheFirstTime();
    Settings().AddCoins(700);
    // Setting and then clearing a score creates a key and removes it again, which shows that
    // deletions reach the cloud as well as writes.
    Settings().SetKanjiWeakScore(u"一"_s, false, 0);
    Settings().ClearKanjiWeakScore(u"一"_s, false);
    // Empties the cloud and keeps its former contents for comparison, so that whatever comes back
    // can only stem from the cached copy.
    const QVariantMap inCloud = std::exchange(cloud.Values, {});
    EXPECT_FALSE(inCloud.contains(u"一_WEAK_SCORE"_s));

    Settings().MigrateSettings(MigrateType::LocalCacheToCloud);
    EXPECT_EQ(cloud.Values, inCloud);
    // The values must be copied to the device before the flag is cleared, because from then on the
    // coins are read from there.
    Settings().MigrateSettings(MigrateType::LocalCacheToLocal);
    Settings().SetIsSignedInWithId(false);
    EXPECT_EQ(Settings().GetNumCoins(), 700);
}

} // namespace
