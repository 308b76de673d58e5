/// One full screen of the game. It slides in over the panel that was active, keeps the stack of the dialogs that are
/// open on it, and takes one step back at a time.
#pragma once

#include "engine/scene/ClipPlayer.h"
#include "ui/panels/DeactivateShade.h"

class Dialog;
class TutorialDisplay;

class Panel : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(DeactivateShade* Shade MEMBER shade CONSTANT)
    Q_PROPERTY(bool IsOnScreen READ IsOnScreen NOTIFY onScreenChanged)
    /// Set by the view: how far down the things along its top reach, which a dialog's card over it stands below or
    /// covers whole; 0 where a card keeps only the margin from the top.
    Q_PROPERTY(qreal headerFoot MEMBER headerFoot NOTIFY headerFootChanged)

public:
    /// `name` is the screen's name in the log and in analytics.
    explicit Panel(const QString& name);
    ~Panel() override;

    float GetPanelWidth() const;
    float GetPanelHeight() const;

    /// Plays "Appear": OnPanelShowing now, OnPanelShown at its end.
    void Appear();
    /// For the first screen of a run: becomes the active panel with no clip and no hooks.
    void ShowAtOnce();
    /// Plays "Disappear", if the panel is ready to go back; OnPanelHidden at its end.
    void Hide();
    /// False while it is hidden or wholly covered by another panel.
    bool IsOnScreen() const { return isShown && !isCovered; }
    Panel* GetPrevPanel() const { return prevPanel; }

    /// Closes the top dialog, or hides the panel when there is none. A forced step goes on by itself until the panel
    /// has hidden, and the dialogs' own closed handlers do not run.
    virtual void GoBack(bool isForced);
    /// What the back button in a header does: the same as the back key.
    Q_INVOKABLE void OnBackPressed();

    void PushActiveDialog(Dialog* dialog);
    void RemoveActiveDialog(Dialog* dialog);
    /// Whether a dialog with a title bar stands over this one, and so takes its place: two title bars, one over the
    /// other, would read as one window in another.
    bool IsDialogCovered(const Dialog* dialog) const;
    /// The open dialog right under `dialog` on this stack, if any.
    const Dialog* DialogUnder(const Dialog* dialog) const;
    /// Tells the dialogs over `dialog` that its rows have changed.
    void RestackRowsOver(const Dialog* dialog);
    /// Each dialog of the stack looks again at what stands over it.
    void RestackDialogs();
    bool IsAnyDialogOpened() const { return !activeDialogs.isEmpty(); }
    /// Whether the bar of ways runs along the panel's foot, which a dialog over it keeps clear of.
    bool HasMenuBar() const { return hasMenuBar; }
    qreal HeaderFoot() const { return headerFoot; }
    Dialog* TopDialog() const { return activeDialogs.isEmpty() ? nullptr : activeDialogs.last(); }
    /// One after the other; then runs OnAllDialogClosedHandler.
    void CloseAllDialogsOnPanel();

    void DisableAllButtons() { shade->DisableButtons(); }
    void EnableAllButtons() { shade->EnableButtons(); }

    /// Dims the screen but for the items with these object names, and explains them until the player taps.
    void showTutorial(const QStringList& focusTargets, const QString& message, Handler onDisappeared);

    virtual void OnPanelShowing();
    virtual void OnPanelShown();
    /// The panel above this one has hidden.
    virtual void OnPanelReshown() {}
    virtual void OnPanelHidden();
    /// The quiz screen above this one has hidden after a course.
    virtual void OnCourseEnded() {}

    bool IsReadyToGoBack = false;
    bool IsGoingBack = false;
    Handler OnAllDialogClosedHandler;

signals:
    void onScreenChanged();
    void headerFootChanged();

protected:
    /// Calls init(). A subclass with its own first frame calls this first.
    void Start() override { init(); }
    virtual void init() {}

    bool hasMenuBar = false;

private:
    qreal headerFoot = 0;
    void putOnStage();
    void setOnScreen(bool shown, bool covered);
    void closeThen(Dialog& dialog, bool isBackStep, const Handler& next);

    ClipPlayer* clips = new ClipPlayer(this);
    DeactivateShade* shade = new DeactivateShade(this);
    QList<Dialog*> activeDialogs;
    QPointer<TutorialDisplay> tutorial;
    QPointer<Panel> prevPanel;
    int openCount = 0;
    bool isShown = false;
    bool isCovered = false;
};
