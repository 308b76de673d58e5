/*
 * Boots the whole game for each test, drives it by taps on named items, and checks what left the
 * game: the scheduled reminder, the opened addresses, the log and the stored settings. Whatever
 * the game has to find at its start, such as Prepare, Options or IsFirstRun, is set before Boot.
 * Game time moves through RunFor, RunUntil and Step, so a dialog or a turning wheel gets time to
 * settle before the next tap. The helpers at the top share the game's singletons with the harness
 * and keep no state of their own.
 */
#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "menus/home/MainPanel.h"
#include "menus/services/reminders/NotificationManager.h"
#include "menus/services/reminders/ReminderQuestion.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/QuizMoves.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/links/Links.h"
#include "ui/panels/PanelManager.h"
#include "ui/review/ReviewRequestManager.h"

#include <QDir>
#include <QGuiApplication>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString STORE = u"https://store.example/tessaro"_s;

SettingManager& settings()
{
    return SettingManager::Instance();
}

// Ends with the clock paused, which is when a reminder is scheduled. The clock is resumed first,
// so that a second call in a row is again a change from running to paused, and the time is set
// before the pause because the seconds ahead are counted from it.
void pauseAt(QTime time)
{
    FrameClock::Instance().SetPaused(false);
    Calendar::Instance().SetNow({Calendar::Instance().Today(), time});
    FrameClock::Instance().SetPaused(true);
}

// The clock has to run again before the click, since pauseAt leaves it paused. The three seconds
// cover the way home and the opening of a question, where there is one.
void clickReminder()
{
    FrameClock::Instance().SetPaused(false);
    NotificationManager::Instance().OnReminderClicked();
    RunFor(3);
}

// Has no parameters, so that RunUntil can take it as its condition.
bool isAtHome()
{
    return PanelManager::Instance().GetActivePanel() == &MainPanel::Instance();
}

// Goes to the panel without a tap on the home screen, then gives it 0.6 seconds to open, as the
// rows are tapped straight afterwards.
void openSettings()
{
    MainPanel::Instance().OpenSettingPanel();
    RunFor(0.6f);
}

using Reminders = GameTest;
using LinksAndPages = GameTest;
using DeveloperTools = GameTest;

class ReviewPrompt : public GameTest {
protected:
    // Set in the constructor, and so before the Boot in the test's body.
    ReviewPrompt() { AsksForReview = true; }

    // Returns whether the question about satisfaction was opened. The callback runs once the
    // player is through with the dialogs that follow; when the result is false it does not run, so
    // Finishes counts the prompts that were brought to an end.
    bool EndCourse(bool wasGood = true)
    {
        return ReviewRequestManager::Instance().CheckAndOpenAskSatisfactionLevelOnCourseCleared([this] { ++Finishes; },
                                                                                                wasGood);
    }

    int Finishes = 0;
};

/// Stars given, the store named in the settings (none: as shipped), and whether the store is visited.
class Rating : public ReviewPrompt,
               public testing::WithParamInterface<std::tuple<int, std::optional<QString>, bool>> {};

} // namespace

// Closing the dialog is no confirmation, so it is back after the restart; once the time is
// confirmed, the next restart comes without it.
TEST_F(Reminders, TheFirstRunAsksForTheTimeUntilItIsConfirmed)
{
    IsFirstRun = true;
    Boot();
    Tap(u"reminderDialog/close"_s);
    EXPECT_EQ(FinishTutorial(), 6);
    Restart();
    RunFor(1);

    const QPointF hours = CenterOf(u"hourWheel"_s);
    // The rows are 120 apart and later hours lie below, so a tap 240 below the middle moves two
    // rows on, from 17 to 19.
    TapAt(hours + QPointF(0, 240));
    // Slowly, and not onto a number: it has to settle on one.
    const QPointF minutes = CenterOf(u"minuteWheel"_s);
    // A drag down brings earlier minutes to the middle: 200 is about 1.7 rows, so the wheel starts
    // at 30, stops between two numbers and settles on 28. The wait before the release lets the
    // pointer rest first.
    Press(minutes);
    MoveTo(minutes + QPointF(0, 200));
    RunFor(0.6f);
    Release(minutes + QPointF(0, 200));
    RunFor(0.6f);
    EXPECT_NEAR(CenterOf(u"minuteWheel/28"_s).y(), minutes.y(), 1);
    Tap(u"reminderNext"_s);
    EXPECT_EQ(settings().GetNotificationHour(), 19);
    EXPECT_EQ(settings().GetNotificationMinute(), 28);

    Restart();
    EXPECT_FALSE(IsVisible(u"reminderDialog"_s));
}

TEST_F(Reminders, TheSettingsRowShowsTheTimeAndTheWheelsLoop)
{
    Prepare = [] {
        settings().SetNotificationHour(0);
        settings().SetNotificationMinute(5);
    };
    Boot();
    openSettings();
    EXPECT_TRUE(TextOf(u"REMINDER_TIME"_s).contains(u"0:05"));
    Tap(u"REMINDER_TIME"_s);
    RunFor(0.5f);
    // One row above the middle is the hour before, and before 0 comes 23. The minute stays at 5,
    // which shows that the wheels turn independently.
    TapAt(CenterOf(u"hourWheel"_s) - QPointF(0, 120));
    RunFor(0.5f);
    Tap(u"reminderNext"_s);
    RunFor(0.5f);
    EXPECT_TRUE(TextOf(u"REMINDER_TIME"_s).contains(u"23:05"));
}

// Hour 99 and minute -5 both lie outside the clock, and the row reads 17:30 instead. The dialog's
// wheels have to open on the same repaired time, with 17 and 30 in the middle.
TEST_F(Reminders, ATimeStoredOutOfRangeReadsAsTheFirstRunsTime)
{
    Prepare = [] {
        settings().SetNotificationHour(99);
        settings().SetNotificationMinute(-5);
    };
    Boot();
    openSettings();
    EXPECT_TRUE(TextOf(u"REMINDER_TIME"_s).contains(u"17:30")) << TextOf(u"REMINDER_TIME"_s).toStdString();
    EXPECT_TRUE(Logged.Has(u"NOTIFICATION_HOUR is damaged"_s));
    Tap(u"REMINDER_TIME"_s);
    RunFor(0.5f);
    EXPECT_NEAR(CenterOf(u"hourWheel/17"_s).y(), CenterOf(u"hourWheel"_s).y(), 1);
    EXPECT_NEAR(CenterOf(u"minuteWheel/30"_s).y(), CenterOf(u"minuteWheel"_s).y(), 1);
}

TEST_F(Reminders, EachOfTwoQuickTapsTurnsAWheel)
{
    Prepare = [] {
        settings().SetNotificationHour(0);
        settings().SetNotificationMinute(5);
    };
    Boot();
    openSettings();
    // The second round starts from what the first one stored: two taps with the mouse go from 5 to
    // 3, two with the finger from 3 to 1. If the tap on the moving wheel were lost, the first
    // round would end at 0:04.
    const std::pair<PointerKind, const char*> rounds[] = {{PointerKind::Mouse, "0:03"}, {PointerKind::Finger, "0:01"}};
    for (const auto& [kind, time] : rounds) {
        UsePointer(kind);
        Tap(u"REMINDER_TIME"_s);
        RunFor(0.5f);
        // Each a press and its release within one frame, the second while the wheel still turns from the first.
        const QPointF above = CenterOf(u"minuteWheel"_s) - QPointF(0, 120);
        for (int tap = 0; tap < 2; ++tap) {
            Press(above);
            Release(above);
            Step();
        }
        RunFor(0.5f);
        Tap(u"reminderNext"_s);
        RunFor(0.5f);
        EXPECT_THAT(TextOf(u"REMINDER_TIME"_s).toStdString(), testing::HasSubstr(time));
    }
}

TEST_F(Reminders, APauseSchedulesTheNextAndAReturnCancelsIt)
{
    Boot();
    // The reminder is due at 17:30. At 17:29 that is 60 seconds ahead; with half a second left
    // nothing is scheduled; at 17:30:30 it is tomorrow's, 86400 - 30 = 86370 seconds ahead. The
    // empty case comes after a scheduled one, so it also shows that the return to the game
    // cancelled the 60 seconds.
    const std::pair<QTime, std::optional<int>> cases[] = {
        {{17, 29}, 60}, {{17, 29, 59, 500}, std::nullopt}, {{17, 30, 30}, 24 * 3600 - 30}};
    for (const auto& [time, seconds] : cases) {
        pauseAt(time);
        EXPECT_EQ(Reminder.SecondsAhead, seconds) << time.toString().toStdString();
    }
    EXPECT_EQ(ReminderQuestion::FromData(Reminder.Last->Data).value().Genre, Genre::Puns);
    EXPECT_TRUE(Reminder.Last->Message.contains(u'['));

    // Resuming inside pauseAt drops the reminder of the last case, and the pause after it must not
    // schedule another.
    settings().SetValue(u"NOTIFICATIONS"_s, u"NOTIFICATIONS_OFF"_s);
    pauseAt({12, 0});
    EXPECT_FALSE(Reminder.SecondsAhead);
}

TEST_F(Reminders, AClickWalksHomeAndPosesThatQuestionOnce)
{
    Boot();
    UseSchoolGrades();
    // The reminder takes its question from the last played course, so this decides the first three
    // fields checked below.
    settings().SaveLastPlayedCourse(Classification::ByGrade, Grade::Ten_N5, Genre::None, 0,
                                    ParamTable::COURSE_TYPE_NORMAL);
    // A course is under way when the click comes, so the click has to leave it before it can pose
    // its own question.
    StartCourse(GradeCourse(Grade::Ten_N5, u"山川"_s));
    pauseAt({9, 0});
    pauseAt({10, 0});
    // Read after the second pause, so these are the fields of the reminder that is clicked. The
    // fourth is the letter asked and the fifth the sentence around it.
    const QStringList fields = Reminder.Last->Data.split(u'_');
    ASSERT_EQ(fields.first(3).join(u'_'), u"1_1_0"_s);

    clickReminder();
    const QuestionEntry posed = QuestionPanel::Instance().Cycle->Plate()->GetCurrentEntry();
    EXPECT_EQ(posed.QuestionString, fields[4]);
    EXPECT_THAT(posed.QuestionLetter, ElementsAre(fields[3]));
    AnswerAll();
    PanelManager::Instance().GoToMainPanel();
    ASSERT_TRUE(RunUntil(isAtHome));

    // The same reminder a second time: its question has been posed, so the click leaves the player
    // at home.
    clickReminder();
    EXPECT_TRUE(isAtHome());
}

TEST_F(Reminders, WithNoQuestionNothingIsScheduledAndBadDataOnlyLeadsHome)
{
    Boot();
    // In turn: nothing at all, too few fields, empty fields, eight fields where the next two have
    // seven, a bracket that is not closed, and a sentence whose bracket holds another letter than
    // the fourth field names.
    for (const QString& data : {QString(), u"2_1_5"_s, u"2_1_5____"_s, u"1_1_0_山_[山,やま]_a_b_1"_s,
                                u"1_1_0_山_[山,やま_a_b"_s, u"1_1_0_山_[川,かわ]をみる_a_b"_s}) {
        openSettings();
        pauseAt({9, 0});
        // Replaced after the pause, which has just written proper data of its own.
        Reminder.Last->Data = data;
        clickReminder();
        EXPECT_TRUE(isAtHome()) << data.toStdString();
    }
    // A course of this type gives no question to ask, so the pause schedules nothing.
    settings().SaveLastPlayedCourse(Classification::ByGrade, Grade::Ten_N5, Genre::None, 0,
                                    ParamTable::COURSE_TYPE_ONE_SHOT);
    pauseAt({9, 0});
    EXPECT_FALSE(Reminder.SecondsAhead);
}

TEST_F(LinksAndPages, ByDefaultEveryLinkIsAShippedPageOrTheSoftwareCentreAndTheRestAreHidden)
{
    Boot();
    openSettings();
    EXPECT_FALSE(IsVisible(u"OTHER_APPS"_s));
    Tap(u"RATE_THIS_APP"_s);
    for (const QString& key : {u"ASK_QUESTION"_s, u"PRIVACY_POLICY"_s, u"TERMS_OF_SERVICE"_s}) {
        Tap(key);
        EXPECT_TRUE(TextOf(u"pageDialog"_s).contains(UiText(key)));
        Tap(u"pageDialog/close"_s);
    }
    Tap(u"OFFICIAL_SNS"_s);
    Tap(u"MANUAL_KANJI_SELECTION"_s);
    EXPECT_TRUE(Sees(u"Pick from a list"_s));
    EXPECT_FALSE(IsVisible(u"OFFICIAL_ACCOUNT"_s));
    // The match is exact, so it also proves that the three pages and the manual were shown inside
    // the game and sent nothing to the opener.
    EXPECT_THAT(OpenedAddresses, ElementsAre(u"appstream://"_s + QGuiApplication::desktopFileName()));
}

TEST_F(LinksAndPages, TheCreditsNameTheLicenceOfTheCodeAndOfEachSourceOfDataEachWholeOnALine)
{
    Boot();
    openSettings();
    Tap(u"SETTINGS_CREDITS"_s);
    // A line never breaks inside a licence's name, but for the long one between its halves: its spaces and hyphens
    // hold.
    const auto whole = [](QString name) { return name.replace(u' ', QChar(0x00A0)).replace(u'-', QChar(0x2011)); };
    for (const QString& licence :
         {whole(u"GNU General"_s) + u' ' + whole(u"Public License"_s) + u", "_s + whole(u"version 3"_s),
          whole(u"CC BY-SA 4.0"_s), whole(u"CC BY-SA 3.0"_s), whole(u"CC BY 4.0"_s), whole(u"MPL-2.0"_s)})
        EXPECT_TRUE(Sees(licence)) << licence.toStdString();
}

TEST_F(LinksAndPages, AnAddressThatNothingOpensIsShownWithWhatToDo)
{
    Options.OpenAddress = [](const QUrl&) { return false; };
    Boot();
    openSettings();
    Tap(u"RATE_THIS_APP"_s);
    ASSERT_TRUE(RunUntil([] { return IsVisible(u"pageDialog"_s); }));
    EXPECT_TRUE(Sees(u"No program on this computer opens"_s));
    EXPECT_TRUE(Sees(u"appstream://"_s + QGuiApplication::desktopFileName()));
}

TEST_F(LinksAndPages, ConfiguredAddressesGoToTheBrowser)
{
    Options.Config.APP_STORE_LINK = STORE;
    // With just the second link set, the first app's row and the note that there are no more must
    // both stay away.
    Options.Config.SecondOtherAppLink = u"https://store.example/second"_s;
    Boot();
    UseSchoolGrades();
    openSettings();
    Tap(u"RATE_THIS_APP"_s);
    Tap(u"OTHER_APPS"_s);
    Tap(u"OTHER_APP_TITLE_SECOND"_s);
    EXPECT_FALSE(IsVisible(u"OTHER_APP_TITLE_FIRST"_s) || IsVisible(u"noMoreSuggest"_s));
    EXPECT_THAT(OpenedAddresses, ElementsAre(STORE, Options.Config.SecondOtherAppLink));

    // The game has already booted, so the opener is exchanged on the running instance. The same
    // row now falls back to a dialog that shows the address.
    Links::Instance().Opener = [](const QUrl&) { return false; };
    Tap(u"OTHER_APP_TITLE_SECOND"_s);
    EXPECT_TRUE(TextOf(u"pageDialog"_s).contains(Options.Config.SecondOtherAppLink));
}

TEST_F(LinksAndPages, TheTermsCanBeReadWithoutLosingTheQuestion)
{
    Boot();
    bool hasAgreed = false;
    ConfirmDialogManager::Instance().ConfirmDialog.SetTermsOfServiceAndPrivacyPolicy();
    ConfirmDialogManager::Instance().Ask(u"Share?"_s, [&] { hasAgreed = true; });
    for (const auto& [key, text] :
         {std::pair{u"TERMS_OF_SERVICE"_s, u"Be kind"_s}, {u"PRIVACY_POLICY"_s, u"Deleting it"_s}}) {
        Tap(key);
        RunFor(0.5f);
        EXPECT_TRUE(Sees(text));
        // Back closes the page and must leave the question beneath it open, or the two taps after
        // the loop would find nothing.
        PressBack();
    }
    Tap(u"agreement"_s);
    Tap(u"confirmYes"_s);
    EXPECT_TRUE(RunUntil([&] { return hasAgreed; }));
}

// An address needs http or https and a host: "https:" has the scheme alone and is refused. A
// refusal is silent, without the dialog that a failed opening brings.
TEST_F(LinksAndPages, AFreeTextOpensOnlyAsAWebAddress)
{
    Boot();
    for (const QString& text : {QString(), u"file:///etc/passwd"_s, u"/bin/sh"_s, u"--help"_s, u"javascript:alert(1)"_s,
                                u"page:terms"_s, u"https:"_s, u"http://a.example"_s, STORE})
        Links::Instance().OpenWebAddress(text);
    EXPECT_THAT(OpenedAddresses, ElementsAre(u"http://a.example"_s, STORE));
    EXPECT_FALSE(IsVisible(u"pageDialog"_s));
}

TEST_F(ReviewPrompt, ComesAtEveryThirdGoodCourseUntilItIsAnswered)
{
    Boot();
    // Two good and two bad courses: the bad ones neither ask nor count. Each call returns false,
    // so the chain runs through all four, and the course played next is the third good one.
    EXPECT_FALSE(EndCourse() || EndCourse(false) || EndCourse() || EndCourse(false));
    StartCourse(GradeCourse(Grade::Ten_N5, u"一"_s));
    AnswerAll();
    Tap(u"OK"_s);
    ASSERT_TRUE(RunUntil([] { return Sees(UiText(u"ASK_SATISFACTION_LEVEL"_s)); }));
    Tap(u"confirmYes"_s);
    EXPECT_FALSE(Find(u"RATE_SEND"_s).isEnabled());
    // Putting it off is no answer: the count starts again, with two quiet courses and the question
    // at the third.
    Tap(u"rateDialog/LATER"_s);
    Tap(u"exit"_s);
    ASSERT_TRUE(RunUntil(isAtHome));

    EXPECT_FALSE(EndCourse() || EndCourse());
    ASSERT_TRUE(EndCourse());
    Tap(u"confirmNo"_s);
    RunFor(1);
    EXPECT_TRUE(Sees(u"sorry"_s));
    Tap(u"confirmYes"_s);
    RunFor(1);
    EXPECT_EQ(Finishes, 1);
    // "No" was an answer, so even a third good course asks nothing more.
    EXPECT_FALSE(EndCourse() || EndCourse() || EndCourse());
}

TEST_P(Rating, FourStarsLeadToTheStore)
{
    const auto& [stars, store, visitsStore] = GetParam();
    if (store)
        Options.Config.APP_STORE_LINK = *store;
    // As shipped, the game's page in the software centre, under the id that its desktop file has.
    const QString visited = store.value_or(u"appstream://"_s + QGuiApplication::desktopFileName());
    Boot();
    // All three calls run only if the first two return false, which brings the prompt exactly at
    // the third.
    ASSERT_TRUE(!EndCourse() && !EndCourse() && EndCourse());
    Tap(u"confirmYes"_s);
    Tap(u"star%1"_s.arg(stars));
    Tap(u"RATE_SEND"_s);
    RunFor(1);
    EXPECT_EQ(Finishes, 0);
    // Three stars or fewer lead to one more dialog, which has to be confirmed before the course
    // can finish; with more stars the store is opened without it.
    if (!visitsStore)
        Tap(u"confirmYes"_s);
    RunFor(3);
    EXPECT_EQ(Finishes, 1);
    EXPECT_EQ(OpenedAddresses.contains(visited), visitsStore) << OpenedAddresses.join(u' ').toStdString();
    EXPECT_TRUE(settings().GetNoMoreReviewSuggestFlag());
}

// Three and four stars lie on the two sides of the limit. Both outcomes are tried with a
// configured store and with the shipped default.
INSTANTIATE_TEST_SUITE_P(, Rating,
                         testing::Values(std::tuple{3, std::optional(STORE), false},
                                         std::tuple{4, std::optional(STORE), true},
                                         std::tuple{5, std::optional<QString>(), true},
                                         std::tuple{3, std::optional<QString>(), false}));

TEST_F(DeveloperTools, WorkOnlyOutsideReleaseMode)
{
    // Release mode has to come first: both rounds look into the same profile folder, and a
    // screenshot from the other round would spoil the count of 0. The one key both shows the
    // indicator and writes the picture.
    for (const bool isRelease : {true, false}) {
        Shutdown();
        Options.Config.IsReleaseMode = isRelease;
        Boot();
        PressKey(Qt::Key_P);
        EXPECT_EQ(IsVisible(u"debugModeIndicator"_s), !isRelease);
        EXPECT_EQ(QDir(ProfileFolder.filePath(u"ScreenShots"_s)).entryList({u"*img.png"_s}).size(), isRelease ? 0 : 1);
    }
}
