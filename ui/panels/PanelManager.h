/// Knows the five screens and which one is active, gives it the back key, and can walk the game back to the home
/// screen one step at a time.
#pragma once

#include "engine/Service.h"
#include "ui/panels/Panel.h"

class PanelManager : public SceneObject, public Service<PanelManager> {
    Q_OBJECT

public:
    PanelManager();

    void SetActivePanel(Panel* panel);
    Panel* GetActivePanel() const { return activePanel; }

    void GoBack(bool isForced);
    /// Closes every dialog and hides every panel above the home screen, then runs the handler below, once.
    void GoToMainPanel() { IsGogingBackToMainPanel = true; }

    Panel* MainPanel = nullptr;
    Panel* SettingPanel = nullptr;
    Panel* CourseSelectPanel = nullptr;
    Panel* CardViewerPanel = nullptr;
    Panel* QuestionPanel = nullptr;

    bool IsGogingBackToMainPanel = false;
    Handler OnWentBackToMainPanelHandler;

signals:
    void gameStarted();
    void activePanelChanged();
    /// `openCount` is 1 the first time in a run.
    void panelShown(const QString& name, int openCount);

private:
    void Start() override { emit gameStarted(); }
    void Update(float seconds) override;

    QPointer<Panel> activePanel;
};
