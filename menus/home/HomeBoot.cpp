/*
 * Runs the start-up in a fixed order: counters and settings first, then the home screen under its
 * opening shade, then whatever is due on top of it. MainPanel makes the object in its constructor
 * and calls Run from Start. A first run gets the set-up dialog and, when that closes, the
 * tutorial; other runs may get the daily banner, with the play records held back until it is gone.
 */
#include "menus/home/HomeBoot.h"

#include "core/kanji/KanjiGradeManager.h"
#include "core/media/BgmManager.h"
#include "core/settings/SettingManager.h"
#include "engine/scene/FrameClock.h"
#include "menus/home/DailyBonusMessage.h"
#include "menus/home/MainPanel.h"
#include "menus/home/OpeningShade.h"
#include "menus/home/PlayDays.h"
#include "menus/records/PlayRecordOverviewDialog.h"
#include "menus/services/reminders/ReminderSettingDialog.h"
#include "ui/tutorial/Tutorial.h"

namespace {

constexpr int FRAME_RATE = 90;
constexpr float VERSION_CHECK_DELAY = 0.2f;
// Both speeds are relative to the 1 that release mode plays at.
constexpr float DEVELOPER_SHADE_SPEED = 5;
constexpr float QUICK_SHADE_SPEED = 10;
const QString FIRST_TUTORIAL_KEY = u"FIRST_TUTORIAL"_s;

} // namespace

// Only keeps the reference. MainPanel creates this object in its own initialiser list, while it is
// still under construction, so calls on the home screen have to wait for Run.
HomeBoot::HomeBoot(MainPanel& homePanel)
    : SceneObject(&homePanel), home(homePanel), openingShade(new OpeningShade(this))
{
}

void HomeBoot::Run()
{
    SettingManager& settings = SettingManager::Instance();
    PlayDays::RecordFirstPlayIfNew();
    // Raised before it is read below, so the present start is counted in.
    settings.IncrementAppStartCounter();
    KanjiGradeManager::Instance().SetKanjiAssigment(settings.GetKanjiGradeAssignment());
    BgmManager::Instance().PlayBgm(Bgm::Menu);
    FrameClock::Instance().SetTargetFrameRate(FRAME_RATE);
    home.SetUpScreen();
    playOpeningShade();

    const int starts = settings.GetAppStartCounter();
    // Read before either branch below calls RecordVisit, so recording this visit cannot alter the
    // number.
    const int daysAway = PlayDays::GetElapsedDaysSinceLastPlayedDay();
    settings.AddPlayLog(u"  <%1_%2>"_s.arg(starts).arg(daysAway));
    DailyBonusMessage* bonus = nullptr;
    // During the set-up the visit is still recorded, but the result that would call for a banner
    // is dropped, so bonus stays null.
    if (openSetUpIfFirstRun())
        std::ignore = PlayDays::RecordVisit();
    else
        bonus = home.ShowDailyBonusIfNeeded();
    if (starts >= 2 && daysAway != 0 && PlayRecordOverviewDialog::IsWorthShowing()) {
        // The records wait for the day's banner to go, which they would otherwise hide while it pays.
        if (bonus) {
            // The banner destroys itself some seconds later. The player may have moved to another
            // screen by then, and the records are skipped in that case.
            connect(bonus, &QObject::destroyed, this, [this] {
                if (home.IsOnScreen())
                    home.OpenPlayRecordDialog();
            });
        } else {
            home.OpenPlayRecordDialog();
        }
    }

    Invoke(u"CheckAppVersion"_s, VERSION_CHECK_DELAY, [this] { home.CheckAppVersion(); });
    // From here on OnApplicationPause may show a bonus; until then a return to the app leaves that
    // to this method.
    home.IsStartupFinished = true;
}

void HomeBoot::playOpeningShade()
{
    const ParamTable& params = ParamTable::Instance();
    // Quick mode wins over release mode, and what is neither gets the developer speed.
    openingShade->Play(params.IsQuickMode ? QUICK_SHADE_SPEED : params.IsReleaseMode ? 1 : DEVELOPER_SHADE_SPEED);
}

bool HomeBoot::openSetUpIfFirstRun()
{
    if (SettingManager::Instance().GetIsSetUpFlag())
        return false;
    ReminderSettingDialog& dialog = ReminderSettingDialog::Instance();
    // The tutorial follows whenever the dialog closes; the handler does not ask whether a time was
    // confirmed.
    dialog.OnDialogClosedHandler = [this] { showFirstTutorialIfNeeded(); };
    dialog.Open();
    return true;
}

void HomeBoot::showFirstTutorialIfNeeded()
{
    QStringList grades;
    // Uses the same names as CourseTabs::GradeButtons, by which the tutorial steps refer to the
    // buttons. The list must not be empty, as its first and last entries have steps of their own.
    std::ranges::transform(ParamTable::GetGrades(), std::back_inserter(grades), CourseTabs::GradeButtonName);
    ShowTutorialOnce(home, FIRST_TUTORIAL_KEY,
                     {{{}, u"WELCOME_TO_TESSARO"_s},
                      {grades, u"TUTORIAL_GRADE_EXPLANATION_FIRST"_s},
                      {{u"INTRODUCTION"_s}, u"TUTORIAL_GRADE_EXPLANATION_SECOND"_s},
                      {{grades.first()}, u"TUTORIAL_GRADE_EXPLANATION_THIRD"_s},
                      {{grades.last()}, u"TUTORIAL_GRADE_EXPLANATION_FOURTH"_s},
                      {{u"HOME_TAB_GENRES"_s}, u"TUTORIAL_GENRE_EXPLANATION"_s}});
}
