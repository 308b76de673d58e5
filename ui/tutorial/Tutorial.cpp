/*
 * Runs a tutorial's steps on a panel one after another: each step's callback holds its own copy of
 * the steps left and shows the next.
 */
#include "ui/tutorial/Tutorial.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "ui/panels/Panel.h"

namespace {
void showSteps(Panel& panel, const QList<TutorialStep>& steps)
{
    if (!steps.isEmpty()) {
        panel.showTutorial(steps.first().FocusTargets, UiText(steps.first().MessageKey),
                           [&panel, rest = steps.mid(1)] { showSteps(panel, rest); });
    }
}
} // namespace

void ShowTutorialOnce(Panel& panel, const QString& name, const QList<TutorialStep>& steps)
{
    SettingManager& settings = SettingManager::Instance();
    if (settings.GetIsTutorialShown(name))
        return;
    // Marked before the first step shows, so a tutorial broken off midway does not start again.
    settings.SetIsTutorialShown(name);
    showSteps(panel, steps);
}
