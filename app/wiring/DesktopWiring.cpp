#include "app/wiring/Wiring.h"

#include "app/GameOptions.h"
#include "core/ParamTable.h"
#include "menus/services/reminders/NotificationManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/links/Links.h"

void WireDesktop(const GameOptions& options, SceneObject& context)
{
    if (options.CreateNotifications)
        NotificationManager::Instance().SetNotifications(options.CreateNotifications());
    if (options.LaunchLink == LocalPushNotifications::CLICK_LINK)
        NotificationManager::Instance().OnReminderClicked();
    Links::Instance().Opener = options.OpenAddress;

    const ConfirmDialog* confirm = &ConfirmDialogManager::Instance().ConfirmDialog;
    QObject::connect(confirm, &ConfirmDialog::termsOfServiceRequested, &context,
                     [] { Links::Instance().Open(ParamTable::Instance().TermsOfServiceLink); });
    QObject::connect(confirm, &ConfirmDialog::privacyPolicyRequested, &context,
                     [] { Links::Instance().Open(ParamTable::Instance().PrivacyPolicyLink); });
}
