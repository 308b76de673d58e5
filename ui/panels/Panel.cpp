/*
 * Moves a panel on and off the screen and keeps two orders: the chain of panels linked by
 * prevPanel, headed by the active one in PanelManager, and the stack of dialogs on a panel, top
 * one last. Appear links the panel in at once, but Hide unlinks it only when its clip ends, so
 * another panel may arrive in between. The back key goes to an open tutorial first, then to the
 * top dialog, then to the panel. To close several dialogs, the closed handler of one starts the
 * next step.
 */
#include "ui/panels/Panel.h"

#include "engine/Log.h"
#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"
#include "engine/view/Stage.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/TutorialDisplay.h"

Panel::Panel(const QString& name)
{
    setObjectName(name);
}

Panel::~Panel()
{
    // Walks a copy, because RemoveActiveDialog shrinks the list itself.
    for (Dialog* dialog : QList(activeDialogs))
        RemoveActiveDialog(dialog);
}

float Panel::GetPanelWidth() const
{
    return CoordConverter::PanelWidth();
}

float Panel::GetPanelHeight() const
{
    return CoordConverter::PanelHeight();
}

void Panel::putOnStage()
{
    // A panel shown again while it was leaving could not be hidden later if this stayed set.
    IsGoingBack = false;
    setOnScreen(true, false);
    BringToFront();
    Stage::Instance().Show(this);
}

void Panel::Appear()
{
    OnPanelShowing();
    clips->PlayIn(u"Appear"_s, Theme::slowSeconds, [this] { OnPanelShown(); });
    putOnStage();
}

void Panel::ShowAtOnce()
{
    PanelManager::Instance().SetActivePanel(this);
    clips->Pose(u"Appear"_s, 1);
    putOnStage();
}

void Panel::Hide()
{
    // OnPanelShown sets the ready flag, so a panel that is still sliding in ignores the step, and
    // ShowAtOnce alone does not make a panel ready. The second test keeps a leaving panel from
    // starting its clip again.
    if (!IsReadyToGoBack || IsGoingBack)
        return;
    IsGoingBack = true;
    // It would stay over the screen below, about which it says nothing.
    if (tutorial && !tutorial->IsDestroyed())
        tutorial->Destroy();
    Log::Info(u"Closing panel:"_s + objectName());
    // The panel below has been marked as covered; it must be seen again while this one slides
    // away.
    if (prevPanel)
        prevPanel->setOnScreen(true, false);
    clips->PlayOut(u"Disappear"_s, Theme::normalSeconds, [this] { OnPanelHidden(); });
}

void Panel::setOnScreen(bool shown, bool covered)
{
    isShown = shown;
    isCovered = covered;
    emit onScreenChanged();
}

void Panel::OnPanelShowing()
{
    PanelManager& manager = PanelManager::Instance();
    if (Panel* active = manager.GetActivePanel(); active != this) {
        // A panel that is already further down leaves its old place, or going back would circle.
        for (Panel* panel = active; panel; panel = panel->prevPanel) {
            // With C over B over A, showing B again first links C to A and then B to C, which
            // gives B, C, A. Without this step B and C would point at each other.
            if (panel->prevPanel == this)
                panel->prevPanel = prevPanel;
        }
        prevPanel = active;
    }
    manager.SetActivePanel(this);
    // A handler left from an earlier visit would otherwise run when this visit's dialogs are
    // closed.
    OnAllDialogClosedHandler = {};
}

void Panel::OnPanelShown()
{
    Log::Info(u"Shown panel:"_s + objectName());
    IsReadyToGoBack = true;
    // Not before the clip has ended, as the panel below is still partly in view until then.
    if (prevPanel)
        prevPanel->setOnScreen(true, true);
    emit PanelManager::Instance().panelShown(objectName(), ++openCount);
}

void Panel::OnPanelHidden()
{
    PanelManager& manager = PanelManager::Instance();
    IsGoingBack = false;
    IsReadyToGoBack = false;
    setOnScreen(false, false);
    Log::Info(u"Closed panel:"_s + objectName());

    // Another panel began to show while this one was leaving: it now stands on the one below.
    for (Panel* above = manager.GetActivePanel(); above && above != this; above = above->prevPanel) {
        // If C came up while B was leaving, the chain C, B, A becomes C, A. C stays active, and A
        // gets no OnPanelReshown because it is not on top.
        if (above->prevPanel == this) {
            above->prevPanel = prevPanel;
            return;
        }
    }
    manager.SetActivePanel(prevPanel);
    if (!prevPanel)
        return;
    // A message that came while the panel was leaving must stay in sight.
    for (Dialog* dialog : QList(activeDialogs))
        dialog->MoveTo(prevPanel);
    prevPanel->OnPanelReshown();
}

void Panel::OnBackPressed()
{
    if (tutorial && !tutorial->IsDestroyed())
        tutorial->Disappear();
    else
        GoBack(false);
}

// PanelManager calls this again on each Update of its walk home, so a call must do nothing while
// the top dialog or the panel is already closing. IsClosing here and the first test in Hide see to
// that.
void Panel::GoBack(bool isForced)
{
    Dialog* top = TopDialog();
    if (!top)
        Hide();
    else if (top->IsClosing)
        return;
    else if (isForced)
        closeThen(*top, true, [this] { GoBack(true); });
    else
        top->OnBackStep(false);
}

void Panel::CloseAllDialogsOnPanel()
{
    // The whole stack is disabled first, so that no lower dialog takes a tap while those above it
    // close in turn.
    for (Dialog* dialog : std::as_const(activeDialogs))
        dialog->DisableAllButtons();
    Dialog* top = TopDialog();
    if (!top)
        RunHandler(OnAllDialogClosedHandler);
    else if (!top->IsClosing)
        closeThen(*top, false, [this] { CloseAllDialogsOnPanel(); });
}

// Takes the place of the dialog's own closed handler, whose follow-up is dropped. It is set before
// the close begins, so the next step cannot be missed.
void Panel::closeThen(Dialog& dialog, bool isBackStep, const Handler& next)
{
    // The handler removes itself, so that the dialog's next use does not continue this chain.
    dialog.OnDialogClosedHandler = [&dialog, next] {
        dialog.OnDialogClosedHandler = {};
        next();
    };
    if (isBackStep)
        dialog.OnBackStep(true);
    else
        dialog.Close();
}

void Panel::PushActiveDialog(Dialog* dialog)
{
    activeDialogs.append(dialog);
    // A dialog can be destroyed while it is still on the stack; the list would then keep a
    // dangling pointer.
    connect(dialog, &SceneObject::destroying, this, [this, dialog] {
        activeDialogs.removeAll(dialog);
        RestackDialogs();
    });
    RestackDialogs();
}

void Panel::RemoveActiveDialog(Dialog* dialog)
{
    activeDialogs.removeAll(dialog);
    disconnect(dialog, &SceneObject::destroying, this, nullptr);
    RestackDialogs();
}

bool Panel::IsDialogCovered(const Dialog* dialog) const
{
    const qsizetype place = activeDialogs.indexOf(dialog);
    if (place < 0)
        return false;
    // One that is closing already shows what it uncovers.
    return std::any_of(activeDialogs.begin() + place + 1, activeDialogs.end(),
                       [](const Dialog* above) { return above->HasTitleBar() && !above->IsClosing; });
}

const Dialog* Panel::DialogUnder(const Dialog* dialog) const
{
    // For a dialog that is not on this stack, indexOf gives -1, the loop would start at -2, and
    // the result is null.
    for (qsizetype place = activeDialogs.indexOf(dialog) - 1; place >= 0; --place) {
        if (!activeDialogs[place]->IsClosing)
            return activeDialogs[place];
    }
    return nullptr;
}

void Panel::RestackDialogs()
{
    for (Dialog* dialog : std::as_const(activeDialogs)) {
        emit dialog->stateChanged();
        emit dialog->rowsUnderChanged();
    }
}

void Panel::RestackRowsOver(const Dialog* dialog)
{
    const qsizetype place = activeDialogs.indexOf(dialog);
    if (place < 0)
        return;
    for (qsizetype above = place + 1; above < activeDialogs.size(); ++above)
        emit activeDialogs[above]->rowsUnderChanged();
}

void Panel::showTutorial(const QStringList& focusTargets, const QString& message, Handler onDisappeared)
{
    tutorial = new TutorialDisplay(this);
    tutorial->Setup(focusTargets, message, std::move(onDisappeared));
    tutorial->Appear();
}
