/*
 * Covers the settings from the configuration file down to what the player sees and hears:
 * switches, layout, stored keys, languages, volumes, sprites and tools. A test changes a value
 * through Settings(), or plants it in Stored(), and then asks the manager that depends on it.
 * Where a value must outlive the session or is read at the start, Restart() comes in between, with
 * another configuration or locale if needed. Several tests walk whole lists of grades, genres or
 * tools, so that an added one without its text or picture is noticed.
 */
#include "core/MenuStringManager.h"
#include "core/media/TotalCoinDisplay.h"
#include "engine/storage/Resources.h"
#include "tests/core/store/StoreTest.h"

#include <QJsonArray>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SettingsTest : public StoreTest {
protected:
    // Writes to the same file each time, so a later call replaces the earlier text. The file has
    // to be closed before loading, or part of the text might still be in the buffer.
    Configuration Configured(const QByteArray& text)
    {
        QFile file(profileFolder.filePath(u"own.ini"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        return Configuration::Load(file.fileName());
    }
};

TEST_F(SettingsTest, ShipsAsAReleaseWithEveryFeatureOn)
{
    const ParamTable& params = ParamTable::Instance();
    EXPECT_THAT(params.Problems, IsEmpty());
    EXPECT_TRUE(params.IsReleaseMode && params.IsBushuEnergyBallEnabled && params.IsKanjiPartsViewEnabled);
    EXPECT_TRUE(params.IsTrainingLeaderBoardEnabled && params.IsBattleLeaderBoardEnabled);
    EXPECT_EQ(params.MyCourseHashSalt, u"QWPZ"_s);
}

TEST_F(SettingsTest, DeveloperSwitchesWorkOnlyOutsideReleaseMode)
{
    const QByteArray developer =
        "[Developer]\nIsAutoMode=true\nIsScreenShotMode=true\nNumOnlineQuestionToOverwrite=3\n";
    // Turning release mode off is what gives the developer switches their effect.
    Restart(Configured(developer + "[Features]\nIsReleaseMode = false"));
    EXPECT_TRUE(ParamTable::Instance().IsAutoMode);
    EXPECT_EQ(ParamTable::NumOnlineBattleQuestions, 3);
    EXPECT_EQ(ParamTable::NumMaxQuestionEntryPerLetter, 99);

    // The same switches without the line on release mode, which is then on. The restart also has
    // to take back the static numbers of the first half, from 3 to 10 and from 99 to 5.
    Restart(Configured(developer));
    EXPECT_FALSE(ParamTable::Instance().IsAutoMode);
    EXPECT_EQ(ParamTable::NumOnlineBattleQuestions, 10);
    EXPECT_EQ(ParamTable::NumMaxQuestionEntryPerLetter, 5);
}

TEST_F(SettingsTest, AConfigurationFileReportsItsMistakesAndKeepsTheRest)
{
    const Configuration read =
        Configured("[Features]\nIsReleaseMode = maybe\nTypo = 1\n[Links]\nStore = https://a.example/?x=1,2;y\n"
                   "[Developer]\nOverwrittenMaxDiffRate = 0\nOverwrittenMyRate = -1\nNumOnlineQuestionToOverwrite = 0\n"
                   "NumTrainingQuestionToOverwrite = 3x\n");
    // The five are the word "maybe", the unknown key, the rate of -1, the 0 questions and "3x".
    // Each falls back to its default, and a difference of 0 is accepted.
    EXPECT_EQ(read.Problems.size(), 5);
    EXPECT_TRUE(read.IsReleaseMode);
    EXPECT_EQ(read.OverwrittenMaxDiffRate, 0) << "a developer may ask for opponents of exactly the same rate";
    EXPECT_EQ(read.OverwrittenMyRate, 1500);
    EXPECT_EQ(read.NumOnlineQuestionToOverwrite, 10);
    EXPECT_EQ(read.NumTrainingQuestionToOverwrite, 5);
    // Comma and semicolon have a meaning of their own in INI files, as list separator and start of
    // a comment, but the link must arrive whole.
    EXPECT_EQ(read.APP_STORE_LINK, u"https://a.example/?x=1,2;y"_s);
    EXPECT_EQ(Configuration::Load(u"no-such.ini"_s).Problems.size(), 1);
}

TEST_F(SettingsTest, TellsTabletsFromPhones)
{
    ParamTable& params = ParamTable::Instance();
    EXPECT_FALSE(params.IsTabletLayout()) << "the 9:16 window";
    // 1536 by 2048 has a diagonal of 2560 pixels: 8 inches at 320 dpi make a tablet, 6.4 at 400 do
    // not. 2000 dpi would mean 1.3 inches, so it is not taken at its word, and 0 cannot be divided
    // by. The first screen is large at 100 dpi but far too long for a tablet.
    const std::tuple<QSize, float, bool> screens[]{{{1080, 2400}, 100, false},
                                                   {{1536, 2048}, 320, true},
                                                   {{1536, 2048}, 2000, true},
                                                   {{600, 800}, 0, false},
                                                   {{1536, 2048}, 400, false}};
    for (const auto& [pixels, dpi, isTablet] : screens) {
        params.DetectTablet(pixels, dpi);
        EXPECT_EQ(params.IsTabletLayout(), isTablet) << pixels.width() << " at " << dpi;
    }
    // The last screen was judged a phone, so only the player's choice can turn the answer round.
    Settings().SetValue(u"LAYOUT_MODE"_s, u"LAYOUT_TABLET"_s);
    EXPECT_TRUE(params.IsTabletLayout());
}

TEST_F(SettingsTest, ExternalNumbersAndKeysKeepTheirStoredForms)
{
    using P = ParamTable;
    EXPECT_EQ(P::IntToGrade(11), Grade::OverTwo);
    // 12 lies beyond the last grade and gives the first one instead of failing.
    EXPECT_EQ(P::IntToGrade(12), Grade::Ten_N5);
    QList<int> numbers;
    for (const Genre genre : P::GetGenres()) {
        numbers << P::GenreToInt(genre);
        EXPECT_EQ(P::IntToGenre(numbers.last()), genre);
    }
    // The numbers do not follow the order of the list: 8 to 11 stand in the middle. They are fixed
    // by value, so moving a genre within the list must not renumber it.
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 8, 9, 10, 11, 5, 6, 7));
    EXPECT_EQ(P::StringToGenre(u"FourWordPuzzle2"_s), Genre::None);
    EXPECT_EQ(P::IntToClassification(-1), Classification::ByGrade);
    EXPECT_EQ(P::ClassificationToInt(Classification::None), 0);
    EXPECT_EQ(P::RegionTokenToKey(P::RegionKeyToToken(u"ROOM_REGION_CANADA"_s)), u"ROOM_REGION_CANADA"_s);
    EXPECT_EQ(P::AvatarPartTypeToColor(AvatarPartColor::Skin01), QColor(248, 225, 203));

    EXPECT_EQ(P::GradeToKey(Grade::PreTwo), u"GRADE_PRETWO"_s);
    Assign(u"JLPT"_s);
    // One enumerator serves two tables, so its key depends on the assignment. Five has no JLPT
    // level and keeps its own key, while its subtitle falls back to that of Ten.
    EXPECT_EQ(P::GradeToKey(Grade::Eight_N3), u"GRADE_N3"_s);
    EXPECT_EQ(P::GradeToKey(Grade::Five), u"GRADE_FIVE"_s);
    EXPECT_EQ(P::GradeToSubtitleKey(Grade::Five), u"GRADE_TEN_BUTTON_SUBTITLE"_s);
}

TEST_F(SettingsTest, EveryGradeGenreSettingAndChoiceHasAText)
{
    QStringList keys;
    // The keys have to be gathered while each table is assigned, since the same grade gives
    // different ones.
    for (const QString& table : {u"POST2020"_s, u"JLPT"_s}) {
        Assign(table);
        for (const Grade grade : ParamTable::GetGrades())
            keys << ParamTable::GradeToKey(grade) << ParamTable::GradeToSubtitleKey(grade)
                 << ParamTable::GradeToTitleKey(grade);
    }
    for (const Genre genre : ParamTable::GetGenres() + QList{Genre::Introduction})
        keys << ParamTable::GenreToKey(genre) << ParamTable::GenreToSubtitleKey(genre);
    const QJsonArray rows = Resources::LoadJson(u"UiMenu/setting_lists"_s).value(u"SettingListEntries").toArray();
    for (const QJsonValue row : rows) {
        const QString key = row[u"Key"].toString();
        // A default that is not among its own choices could not be shown as selected.
        EXPECT_THAT(Settings().GetSettingList(key), testing::Contains(Settings().GetDefaultValue(key)));
        keys << key << Settings().GetSettingList(key);
    }
    // Connected before the lookups below, whose results are not used: a missing text is reported
    // by this signal, with its key.
    QObject::connect(&core->strings, &MenuStringManager::keyMissing,
                     [](const QString& key) { ADD_FAILURE() << key.toStdString(); });
    for (const QString& key : keys)
        core->strings.GetString(key);
}

TEST_F(SettingsTest, TheFirstRunFollowsTheDeviceLanguageAndHappensOnce)
{
    EXPECT_EQ(core->strings.GetMenuLanguage(), Language::Jp);
    EXPECT_EQ(Settings().GetKanjiGradeAssignment(), KanjiAssignment::Post2020);

    // An empty store makes the next start a first run. French is neither of the two menu
    // languages, so English and the JLPT grades are chosen.
    Stored().DeleteAll();
    Restart(Configuration::Load(), QLocale::French);
    EXPECT_EQ(core->strings.GetMenuLanguage(), Language::En);
    EXPECT_EQ(core->kanji.Grades.GetKanjiAssigment(), KanjiAssignment::Jlpt);
    EXPECT_EQ(Settings().GetNotificationMinute(), 30);

    Settings().SetValue(u"VOLUME"_s, u"SMALL"_s);
    // The store is kept this time, so the start must not write the first-run values over the
    // player's.
    Restart();
    EXPECT_EQ(core->strings.GetMenuLanguage(), Language::En);
    EXPECT_EQ(Settings().GetValue(u"VOLUME"_s), u"SMALL"_s);
}

TEST_F(SettingsTest, CutsMarkersAndRepairsBadValues)
{
    // A marker in angle brackets is cut from the key as well as from the value.
    Settings().SetValue(u"PLAYER<NAME>"_s, u"P_1<NAME>"_s);
    EXPECT_EQ(Stored().GetString(u"PLAYER"_s), u"P_1"_s);
    Stored().SetString(u"DIFFICULTY"_s, {});
    EXPECT_EQ(Settings().GetValue(u"DIFFICULTY"_s), u"DIFFICULTY_MEDIUM"_s);
    Stored().SetString(u"SEND_RECEIVE_EMOTE"_s, u"X"_s);
    // The order matters: the first reading meets the unknown X, answers false and puts the default
    // in its place, so the second finds a valid value.
    EXPECT_FALSE(Settings().IsSendReceiveEmoteEnabled());
    EXPECT_TRUE(Settings().IsSendReceiveEmoteEnabled());
}

TEST_F(SettingsTest, MusicIsAudibleOnlyWhileBothSwitchesAreOn)
{
    // The steps build on one another. SMALL is chosen while the music is off and stays silent, but
    // it is remembered: once both switches are on again, the volume is 0.03 and not the former
    // 0.2.
    const std::tuple<QString, QString, float> steps[]{{u"VOLUME"_s, u"LARGE"_s, 0.2f}, {u"BGM"_s, u"BGM_OFF"_s, 0},
                                                      {u"VOLUME"_s, u"SMALL"_s, 0},    {u"SOUND"_s, u"OFF"_s, 0},
                                                      {u"BGM"_s, u"BGM_ON"_s, 0},      {u"SOUND"_s, u"ON"_s, 0.03f}};
    for (const auto& [key, value, volume] : steps) {
        Settings().SetValue(key, value);
        EXPECT_FLOAT_EQ(engine->audio.MusicVolume(), volume) << value.toStdString();
    }
}

TEST_F(SettingsTest, SoundsObeyTheSwitchAndAPieceIsNotRestarted)
{
    QStringList played;
    // Both signals write to one list, so it also shows the order of music and effects.
    for (const auto signal : {&Audio::effectPlayed, &Audio::musicStarted})
        QObject::connect(&engine->audio, signal, [&](const QString& path) { played << path; });
    for (const QString& sound : {u"OFF"_s, u"ON"_s, u"ON"_s}) {
        Settings().SetValue(u"SOUND"_s, sound);
        core->music.PlayBgm(Bgm::Menu);
        core->sounds.PlaySoundEffect(SoundEffect::Attach);
    }
    // Three calls start the music once, because the piece is already the current one. The effect
    // is dropped while the sound is off and plays on each of the two later rounds.
    EXPECT_THAT(played, ElementsAre(u"Music/Menu.ogg"_s, u"Sounds/Attach.wav"_s, u"Sounds/Attach.wav"_s));
    EXPECT_FLOAT_EQ(engine->audio.EffectVolume(), 0.4f);
    // The numbers run from 1 up to Attach, so an effect added behind it would not be checked.
    for (int effect = 1; effect <= static_cast<int>(SoundEffect::Attach); ++effect)
        EXPECT_TRUE(Resources::Exists(u"Sounds/%1.wav"_s.arg(SoundEffectManager::ToName(SoundEffect(effect)))))
            << effect;
}

TEST_F(SettingsTest, EverySpriteHandedOutExists)
{
    using S = SpriteManager;
    QList<QUrl> urls{S::GetLetterFrameCornerTagBlue(), S::GetLetterFrameCornerTagRed()};
    // Trophies are numbered from 1, the other three kinds from 0.
    for (int i = 0; i < 3; ++i)
        urls << S::GetTrophySprite(i + 1) << S::GetEmoteSprite(EmoteType(i)) << S::GetCloudSprite(CloudType(i))
             << S::GetColorWoodBtnSprite(ColorType(i));
    for (const Rank rank : {Rank::S, Rank::A, Rank::B, Rank::C})
        urls << S::GetRankIconSprite(rank);
    for (const QString& table : {u"POST2020"_s, u"JLPT"_s}) {
        Assign(table);
        for (const Language language : {Language::Jp, Language::En}) {
            MenuStringManager::Instance().SetMenuLanguage(language);
            for (const Grade grade : ParamTable::GetGrades())
                urls << S::GetGradeCaptionSprite(grade);
        }
    }
    for (const ToolTypeEntry& tool :
         core->tools.GetToolTypeList(ToolCategory::Pen) + core->tools.GetToolTypeList(ToolCategory::Paper))
        urls << ToolManager::GetToolIconSprite(tool) << S::GetLetterFrameBase(tool.Type);
    // QFile reaches embedded resources by a path with a leading colon, so the path of the URL is
    // put behind one.
    for (const QUrl& url : urls)
        EXPECT_TRUE(!url.isEmpty() && QFile::exists(u':' + url.path())) << url.toString().toStdString();

    // These have no picture and must give an empty URL, not a path to nowhere. The loop above has
    // left JLPT assigned, which the answer for Five relies on.
    for (const QUrl& none : {S::GetGradeCaptionSprite(Grade::Five), S::GetRankIconSprite(Rank::D),
                             S::GetTrophySprite(0), S::GetTrophySprite(4)})
        EXPECT_TRUE(none.isEmpty());

    Assign(u"POST2020"_s);
    MenuStringManager::Instance().SetMenuLanguage(Language::En);
    EXPECT_TRUE(S::GetGradeCaptionSprite(Grade::PreTwo).path().endsWith(u"GradePreTwoCaptionEn.svg"))
        << "An English player reads the grade in English";
}

TEST_F(SettingsTest, TheChosenPenSurvivesARestartAndUnknownNamesGiveTheDefaults)
{
    core->tools.SetActiveToolType(core->tools.FindOrDefault(ToolCategory::Pen, u"Pencil"_s));
    // Planted directly in the store, as the setter takes an existing tool and could not write an
    // unknown name.
    Stored().SetString(u"P_1ACTIVE_PAPER_TYPE"_s, u"Gone"_s);
    Restart();
    EXPECT_EQ(core->tools.GetActivePenTextureTemplate(), u"Pencil"_s);
    EXPECT_EQ(core->tools.GetActiveToolType(ToolCategory::Paper).Type, u"DefaultPaper"_s);
    // A name that fits no tool is replaced, so it cannot end up in a file path as it stands.
    EXPECT_EQ(core->tools.GetPenTextureTemplate(u"../x"_s), u"DefaultPen"_s);
}

TEST_F(SettingsTest, DisplaysFollowTheirManagersWhileTheyLive)
{
    // A display that is already gone when the update comes. It must have signed off, or the update
    // would reach a destroyed object.
    std::make_unique<TotalCoinDisplay>().reset();
    const TotalCoinDisplay coins;
    Settings().AddCoins(12345);
    // Adding coins does not change what is shown until UpdateDisplay() is called, which leaves
    // time to present the reward first.
    EXPECT_EQ(coins.NumCoinText(), u"0"_s);
    // One opened before the reward is shown agrees with those already open.
    EXPECT_EQ(TotalCoinDisplay().NumCoinText(), u"0"_s);
    core->coinDisplays.UpdateDisplay();
    EXPECT_EQ(coins.NumCoinText(), u"12,345"_s);
}

} // namespace
