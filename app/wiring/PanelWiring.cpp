/*
 * Gives PanelManager its pointers to panels of the menus and play rooms; the panels must already
 * exist when this runs.
 */
#include "app/wiring/Wiring.h"

#include "menus/MenuServices.h"
#include "play/quiz/QuestionPanel.h"
#include "ui/panels/PanelManager.h"

void WirePanels()
{
    PanelManager& panels = PanelManager::Instance();
    panels.MainPanel = &MainPanel::Instance();
    panels.SettingPanel = &SettingPanel::Instance();
    panels.CourseSelectPanel = &CourseSelectPanel::Instance();
    panels.CardViewerPanel = &CardViewerPanel::Instance();
    panels.QuestionPanel = &QuestionPanel::Instance();
}
