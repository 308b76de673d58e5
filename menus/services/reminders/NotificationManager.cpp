/*
 * Schedules a reminder when the game pauses and turns a click on it into a question. The question
 * travels as text inside the notification, and a flag in the settings notes that one was
 * scheduled. On a click the manager waits for the start-up, uses up the flag, reads the text back
 * and returns to the main panel, which then starts the question. Without a system notification
 * object it neither schedules nor opens anything.
 */
#include "menus/services/reminders/NotificationManager.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/view/Stage.h"
#include "menus/home/MainPanel.h"
#include "menus/services/reminders/ReminderQuestion.h"
#include "ui/panels/PanelManager.h"

namespace {

constexpr int NUM_NOTIFICATION_MESSAGES = 11;

int secondsUntilReminder()
{
    const SettingManager& settings = SettingManager::Instance();
    const QDateTime now = Calendar::Instance().Now();
    // The alarm is today's if still ahead, else tomorrow's. For a reminder at 20:00, 19:00 gives
    // 3600 seconds, while 21:00 moves the alarm to the next day.
    QDateTime alarm(now.date(), QTime(settings.GetNotificationHour(), settings.GetNotificationMinute()));
    if (alarm < now)
        alarm = alarm.addDays(1);
    Log::Info(u"now:%1, alarm:%2"_s.arg(now.toString(Qt::ISODate), alarm.toString(Qt::ISODate)));
    return static_cast<int>(now.msecsTo(alarm) / 1000);
}

QString randomTitle()
{
    // The number is added to the letter A to form the text key, so the messages need consecutive
    // letters, and the count must change with them.
    const QChar letter(u'A' + Random::Instance().Range(0, NUM_NOTIFICATION_MESSAGES));
    return UiText(u"NOTIFICATION_MESSAGE_"_s + letter);
}

} // namespace

void NotificationManager::SetNotifications(std::unique_ptr<LocalPushNotifications> systemNotifications)
{
    notifications = std::move(systemNotifications);
    notifications->OnClickedHandler = [this] {
        Stage::Instance().Raise();
        OnReminderClicked();
    };
}

void NotificationManager::OnApplicationPause(bool paused)
{
    if (!notifications)
        return;
    // Returning to the game and switched-off reminders both clear what is waiting. With less than
    // a second to go the seconds come to 0, and then nothing is cleared or scheduled.
    if (!paused || SettingManager::Instance().GetValue(u"NOTIFICATIONS"_s) == u"NOTIFICATIONS_OFF") {
        notifications->AllClear();
    } else if (const int seconds = secondsUntilReminder(); seconds > 0) {
        notifications->AllClear();
        scheduleNextCourseSuggestionNotification(seconds);
    }
}

void NotificationManager::scheduleNextCourseSuggestionNotification(int seconds)
{
    // The old reminder is already cleared by now, so without a question none is left waiting.
    const std::optional<ReminderQuestion> question = ReminderQuestion::Suggest();
    if (!question)
        return;
    Log::Info(u"course_param:"_s + question->ToData());
    notifications->RegisterChannel(UiText(u"APP_TITLE"_s));
    notifications->AddSchedule({randomTitle(), question->ToMessage(), question->ToData()}, seconds);
    SettingManager::Instance().SetNotificationSentFlag(true);
}

void NotificationManager::OnReminderClicked()
{
    // True asks for another round and false ends the repetition, so the click is held until the
    // main panel has finished starting.
    Repeat(u"openClickedQuestion"_s, 0, [this] {
        if (!MainPanel::Instance().IsStartupFinished)
            return true;
        openClickedQuestion();
        return false;
    });
}

void NotificationManager::openClickedQuestion()
{
    SettingManager& settings = SettingManager::Instance();
    if (!notifications || !settings.GetNotificationSentFlag())
        return;
    // Cleared before the data is read, so a scheduled reminder is used up by its first click even
    // if no data comes back.
    settings.SetNotificationSentFlag(false);
    const std::optional<QString> data = notifications->GetLastData();
    if (!data)
        return;
    AnalyticsManager::Instance().RecordReminderClick();

    PanelManager& panels = PanelManager::Instance();
    // Set before the move to the main panel, which is what it waits for. The data is parsed right
    // here, when the handler is made; if it holds no valid question, the player still lands on the
    // main panel.
    panels.OnWentBackToMainPanelHandler = [question = ReminderQuestion::FromData(*data)] {
        if (question)
            MainPanel::Instance().StartOneShotQuestion(question->Classification, question->Grade, question->Genre,
                                                       question->Entry);
    };
    panels.GoToMainPanel();
}
