#include "core/kanji/KanjiGradeManager.h"
#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "menus/courses/CourseSelectPanel.h"
#include "menus/home/MainPanel.h"
#include "menus/home/UpdateRequestDialog.h"
#include "tests/harness/HomeMoves.h"
#include "tests/screens/ScreenTour.h"

namespace {

/// Five days of learning, and the morning after.
void learnForDays()
{
    SettingManager& settings = SettingManager::Instance();
    const QString letters = KanjiGradeManager::Instance().GetAllLetters();
    for (int day = 1; day <= 5; ++day) {
        for (int i = 0; i < day * day * 12; ++i) {
            settings.SetKanjiWeakScore(letters[i], false, i % 4 == 3 || i > 210 ? 2 : 0);
            settings.SetKanjiWeakScore(letters[i / 2], true, i % 14 > 11 ? 1 : 0);
        }
        settings.UpdateNumMamorizedKanjiRecord(false);
        settings.UpdateNumMamorizedKanjiRecord(true);
        if (day < 5)
            Calendar::Instance().SetNow(Calendar::Instance().Now().addDays(1));
    }
    settings.SetNumTotalWroteKanji(1284);
}

/// The course grid in sight leaves no button alone in its last column where the others hold more, and every button
/// that has kanji shows them under its number, on a tablet as on a phone.
void expectBalancedGrid(const QString& screen)
{
    QQuickItem& grid = Find(u"courseGrid"_s);
    const int count = static_cast<int>(grid.property("buttons").toList().size());
    QMap<int, int> columns;
    int lastX = -1;
    for (const QQuickItem* item : Items::Tree(grid)) {
        if (!item->objectName().startsWith(u"course_"_s) || !item->isVisible())
            continue;
        const int x = qRound(Items::StageRect(*item).left());
        ++columns[x];
        if (item->objectName() == u"course_%1"_s.arg(count))
            lastX = x;
        EXPECT_EQ(item->property("showsLetters").toBool(),
                  !item->property("slot").toMap().value(u"letters"_s).toString().isEmpty())
            << screen.toStdString() << ": " << item->objectName().toStdString() << " hides its kanji";
    }
    if (lastX >= 0 && columns.size() > 1) {
        EXPECT_GT(columns[lastX], 1) << screen.toStdString() << ": the last column holds one button alone";
    }
}

void winBattles()
{
    const auto win = [](const CourseParam& course, int wins, int rate) {
        const BattleRecord record{.WinCount = wins, .LossCount = 9, .MaxContinuousWinCount = wins / 6, .MaxRate = rate};
        SettingManager::Instance().SetBattleRecord(course, record, false);
    };
    win({.Classification = Classification::ByGrade, .Grade = Grade::Ten_N5}, 64, 1920);
    win({.Classification = Classification::ByGrade, .Grade = Grade::Nine_N4}, 31, 1750);
    win({.Classification = Classification::ByGrade, .Grade = Grade::PreTwo}, 8, 1610);
    win(WideButton::GetCourseForGenre(Genre::Puns), 20, 1710);
}

void makeMyCourses()
{
    const QList<MyCourseParam> courses{
        {.Id = 1, .IsSyncToCloud = true, .Title = u"金曜日のテスト"_s, .KanjiSelections = {u"山"_s, u"川"_s}},
        {.Id = 2, .CourseType = MyCourseType::FromMyLibrary},
        {.Id = 3, .CourseType = MyCourseType::ByQuestionEntry}};
    for (const MyCourseParam& course : courses)
        MyCourseParamManager::Instance().AddAndSaveMyCourseParam(std::make_shared<MyCourseParam>(course));
}

} // namespace

TEST_F(ScreenTour, HomeOfANewcomer)
{
    IsFirstRun = true;
    Boot();
    Tap(u"reminderNext"_s);
    ShootTutorial(u"home-first-tutorial"_s);
    Shoot(u"home-levels"_s);
    Tap(u"HOME_TAB_MY_COURSES"_s);
    Shoot(u"home-my-courses-empty"_s);
    Tap(u"HOME_RECORDS"_s);
    Shoot(u"records-empty"_s);
    PressBack();

    Tap(u"HOME_TAB_GRADES"_s);
    Tap(u"INTRODUCTION"_s);
    ShootTutorial(u"courses-introduction-tutorial"_s);
    Shoot(u"courses-introduction"_s);
    PressBack();
    Shoot(u"home-guide"_s);

    OpenGrade(Grade::Six_N1);
    ShootTutorial(u"home-category-tutorial"_s);
    Tap(u"TRAINING"_s);
    ShootTutorial(u"courses-tutorial"_s);
    Shoot(u"courses-long-list"_s);
    expectBalancedGrid(u"courses-long-list"_s);
    (new UpdateRequestDialog(&MainPanel::Instance()))->Open();
    Shoot(u"home-update-request"_s);
}

TEST_F(ScreenTour, HomeOfARegular)
{
    Prepare = [] {
        UseSchoolGrades();
        learnForDays();
        winBattles();
        makeMyCourses();
        SettingManager& settings = SettingManager::Instance();
        settings.AddCoins(1000);
        for (const QChar kanji : u"山川花森雨海"_s)
            settings.AddKanjiToMyLibrary(kanji);
        const auto courses = CourseSelectPanel::Instance().GetNormalCourses(Classification::ByGrade, {}, {});
        for (const CourseParam& course : courses.first(6))
            settings.IncrementCourseClearedCount(course);
    };
    Boot();
    SettingManager& settings = SettingManager::Instance();
    settings.SetContinuousPlayDays(4);
    // A count that the bonus takes past a hundred thousand gains a digit as it is paid.
    settings.AddCoins(99'999 - settings.GetNumCoins());
    Calendar::Instance().SetNow(Calendar::Instance().Now().addDays(1));
    Restart();
    Shoot(u"home-daily-bonus"_s);
    ASSERT_TRUE(Find(u"coinCount"_s).property("text").toString().startsWith(u"100,"_s)) << "the bonus is not paid";
    // The banner hides my avatar and the game's name whole, rather than lying across them, and leaves the coins it
    // pays in sight, with the buttons beside them.
    const QRectF bonus = Items::StageRect(Find(u"dailyBonus"_s));
    for (const QString& name : {u"avatar"_s, u"appTitle"_s, u"motto"_s}) {
        // A title by the letters it shows: the motto's line runs on, empty, to the buttons.
        const QQuickItem& item = Find(name);
        QRectF shown = Items::StageRect(item);
        if (item.inherits("QQuickText"))
            shown.setWidth(std::min(shown.width(), item.property("contentWidth").toReal()));
        EXPECT_TRUE(bonus.contains(shown)) << name.toStdString() << " sticks out of the bonus";
    }
    for (const QString& name : {u"coins"_s, u"homeActions"_s})
        EXPECT_FALSE(bonus.intersects(Items::StageRect(Find(name)))) << "the bonus lies over " << name.toStdString();
    // The paid count, grown by its new digits, stays a gap off the banner's end.
    EXPECT_LE(bonus.right() + Theme::gap, Items::StageRect(Find(u"coins"_s)).left() + 0.5);
    Shoot(u"records-overview"_s, 5);
    Tap(u"gradeChart"_s, 1);
    Shoot(u"records-grade"_s);
    PressBack();
    RunFor(0.3f);
    PressBack();

    Shoot(u"home-grades"_s);
    Tap(u"HOME_BATTLE_RECORDS"_s);
    Shoot(u"records-battles-grades"_s);
    // Where the records hold more rows than the card shows, the list says that it goes on.
    const QQuickItem& records = Find(u"battleRecords"_s);
    EXPECT_EQ(IsVisible(u"battleRecords/scrollIndicator"_s),
              records.property("contentHeight").toReal() > records.height() + 0.5);
    PressBack();
    Tap(u"HOME_TAB_GENRES"_s);
    Shoot(u"home-genres"_s);
    Tap(u"HOME_BATTLE_RECORDS"_s);
    Shoot(u"records-battles-genres"_s);
    PressBack();
    Tap(u"HOME_TAB_MY_COURSES"_s);
    Shoot(u"home-my-courses"_s);

    OpenGrade(Grade::Ten_N5);
    Shoot(u"home-category"_s);
    Tap(u"TRAINING"_s);
    Tap(u"course_7"_s);
    Shoot(u"courses-grade"_s);
    expectBalancedGrid(u"courses-grade"_s);
    // The tiles of one row set their captions alike: at one size, on as many lines.
    const auto caption = [](const QString& tile) -> const QQuickItem& { return Find(tile + u"/buttonCaption"_s); };
    const QQuickItem& first = caption(u"RANDOM_WRITING"_s);
    EXPECT_GE(first.property("size").toInt(), Theme::textSmall);
    for (const QString& tile : {u"RANDOM_READING"_s, u"WEAK_LETTERS"_s}) {
        EXPECT_EQ(caption(tile).property("size"), first.property("size")) << tile.toStdString();
        EXPECT_EQ(caption(tile).property("lineCount"), first.property("lineCount")) << tile.toStdString();
    }
}
