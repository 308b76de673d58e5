/*
 * Sends links that reach the game to reminders or shared courses, and links that leave it to the
 * opener from the options. OpenGameLink serves both the launch link and those handed over by later
 * starts.
 */
#include "app/wiring/Wiring.h"

#include "app/GameOptions.h"
#include "core/ParamTable.h"
#include "menus/mycourse/links/DeepLinkManager.h"
#include "menus/services/reminders/NotificationManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/links/Links.h"

void OpenGameLink(const QString& link)
{
    if (link == LocalPushNotifications::CLICK_LINK)
        NotificationManager::Instance().OnReminderClicked();
    else if (!link.isEmpty())
        DeepLinkManager::Instance().OnDeepLinkActivated(link);
}

void WireDesktop(const GameOptions& options, SceneObject& context)
{
    if (options.CreateNotifications)
        NotificationManager::Instance().SetNotifications(options.CreateNotifications());
    // Comes after SetNotifications, because the launch link may be a reminder's click, which goes
    // to the same manager.
    OpenGameLink(options.LaunchLink);
    Links::Instance().Opener = options.OpenAddress;

    const ConfirmDialog* confirm = &ConfirmDialogManager::Instance().ConfirmDialog;
    // The address is looked up at each request, not while wiring.
    QObject::connect(confirm, &ConfirmDialog::termsOfServiceRequested, &context,
                     [] { Links::Instance().Open(ParamTable::Instance().TermsOfServiceLink); });
    QObject::connect(confirm, &ConfirmDialog::privacyPolicyRequested, &context,
                     [] { Links::Instance().Open(ParamTable::Instance().PrivacyPolicyLink); });
}
