/*
 * Lets the cloud clients question and inform the player through dialogs, and passes panel events
 * on to analytics. The two handlers are stored in their managers to run later, while the panel
 * connections end with context.
 */
#include "app/wiring/Wiring.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudStorageManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/dialogs/MessageBoxDialog.h"
#include "ui/panels/PanelManager.h"

namespace {

void askAboutWithdrawal(Handler onYes, Handler onNo)
{
    ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
    confirm.Ask(UiText(u"CLEAR_MY_COURSE_SYNC_CONFIRMATION"_s), std::move(onYes));
    // Yes replaces this; every other way of closing the dialog means no.
    confirm.ConfirmDialog.OnDialogClosedHandler = std::move(onNo);
}

} // namespace

void WireCloud(SceneObject& context)
{
    CloudAuthManager::Instance().ConfirmWithdrawal = askAboutWithdrawal;

    // One box, owned by context, serves every call of this handler. The sync starts from the
    // callback given to the box, and closes the box when it reports back.
    CloudStorageManager::Instance().OnUnfinishedSyncFoundHandler = [box = new MessageBoxDialog(&context)] {
        constexpr float LONGEST_WAIT = 60;
        box->OpenWithDuration(u"SYNCING_FILE"_s, LONGEST_WAIT,
                              [box] { CloudStorageManager::Instance().SyncAllMyCourses([box] { box->Close(); }); });
    };

    PanelManager& panels = PanelManager::Instance();
    // One showing makes two records: a screen visit with its open count, and a panel opening by
    // name alone.
    QObject::connect(&panels, &PanelManager::panelShown, &context, [](const QString& name, int openCount) {
        AnalyticsManager::Instance().RecordScreenVisit(name, openCount);
        AnalyticsManager::Instance().RecordPanelOpen(name);
    });
    QObject::connect(&panels, &PanelManager::gameStarted, &context,
                     [] { AnalyticsManager::Instance().RecordGameStart(); });
}
