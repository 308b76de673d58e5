/// The daily reminder. Every pause (quitting is one) schedules a fresh one and every return cancels it, so at most one
/// waits, and it always fits the course played last. A click on it poses its question.
#pragma once

#include "engine/Service.h"
#include "engine/scene/SceneObject.h"
#include "platform/notifications/LocalPushNotifications.h"

#include <memory>

class NotificationManager : public SceneObject, public Service<NotificationManager> {
public:
    /// Without this there are no reminders.
    void SetNotifications(std::unique_ptr<LocalPushNotifications> systemNotifications);

    /// Waits for the start-up to finish, if the click is what started the game.
    void OnReminderClicked();

private:
    void Start() override { OnApplicationPause(false); }
    void OnApplicationPause(bool paused) override;
    void scheduleNextCourseSuggestionNotification(int seconds);
    void openClickedQuestion();

    std::unique_ptr<LocalPushNotifications> notifications;
};
