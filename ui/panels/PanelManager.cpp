/*
 * Passes back steps to the active panel and, during a walk home, asks for a forced step on each
 * Update until the main panel is active without dialogs.
 */
#include "ui/panels/PanelManager.h"

#include "engine/view/Stage.h"

PanelManager::PanelManager()
{
    connect(&Stage::Instance(), &Stage::backRequested, this, [this] {
        Stage::Instance().CommitTyping();
        if (activePanel)
            activePanel->OnBackPressed();
    });
}

void PanelManager::SetActivePanel(Panel* panel)
{
    activePanel = panel;
    emit activePanelChanged();
}

void PanelManager::GoBack(bool isForced)
{
    if (activePanel)
        activePanel->GoBack(isForced);
}

void PanelManager::Update(float /*seconds*/)
{
    if (!IsGogingBackToMainPanel || !activePanel)
        return;
    if (activePanel != MainPanel || activePanel->IsAnyDialogOpened()) {
        GoBack(true);
        return;
    }
    IsGogingBackToMainPanel = false;
    // Flag and handler are cleared before the call, so the handler may itself start a new walk
    // home.
    RunHandler(std::exchange(OnWentBackToMainPanelHandler, {}));
}
