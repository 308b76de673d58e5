/*
 * Takes a dialog from opening to closing and keeps its place on a panel's stack. Open puts it on
 * the active panel and plays "Appear"; Close plays "Disappear", whose end takes it off the stage
 * and the stack. The three state flags follow these steps, and the host panel is told when
 * closing, the title bar or the row width affects the dialogs around it.
 */
#include "ui/dialogs/Dialog.h"

#include "engine/Log.h"
#include "engine/look/Theme.h"
#include "engine/view/Stage.h"
#include "ui/panels/PanelManager.h"

namespace {
QString nameOf(const Dialog& dialog)
{
    return QLatin1String(dialog.metaObject()->className());
}
} // namespace

Dialog::Dialog(QObject* parent)
    : SceneObject(parent), appearSeconds(Theme::normalSeconds), disappearSeconds(Theme::quickSeconds)
{
    IgnoreParentActivity();
    SetActive(false);
    SetSortingLayer(SortingLayer::Dialogs);
    // IsOnScreen compares the host with the active panel, so views must read it again when that
    // panel changes.
    connect(&PanelManager::Instance(), &PanelManager::activePanelChanged, this, &Dialog::stateChanged);
}

void Dialog::Open()
{
    Log::Info(u"Open:"_s + nameOf(*this));
    IsOpen = true;
    IsOpened = false;
    IsClosing = false;
    MoveTo(PanelManager::Instance().GetActivePanel());
    clips->PlayIn(u"Appear"_s, appearSeconds, [this] { OnDialogOpened(); });
    BringToFront();
    EnableSelf();
    Stage::Instance().Show(this);
}

void Dialog::Close()
{
    // A second Close during the clip stops here, and so does not start "Disappear" again.
    if (!IsOpen)
        return;
    Log::Info(u"Closing dialog:"_s + nameOf(*this));
    IsOpen = false;
    IsOpened = false;
    IsClosing = true;
    clips->PlayOut(u"Disappear"_s, disappearSeconds, [this] { OnDialogClosed(); });
    emit stateChanged();
    if (host)
        host->RestackDialogs();
}

void Dialog::OnDialogOpened()
{
    Log::Info(u"Opened:"_s + nameOf(*this));
    IsOpened = true;
    RunHandler(OnDialogOpenedHandler);
}

void Dialog::OnDialogClosed()
{
    Log::Info(u"Closed dialog:"_s + nameOf(*this));
    DisableSelf();
    Stage::Instance().Hide(this);
    IsClosing = false;
    MoveTo(nullptr);
    // This comes last so that the handler can open this same dialog again. Run any earlier, the
    // steps above would hide the new opening and take it off its panel.
    RunHandler(OnDialogClosedHandler);
}

void Dialog::EnableSelf()
{
    EnableAllButtons();
    SetActive(true);
}

void Dialog::DisableSelf()
{
    SetActive(false);
    DisableAllButtons();
}

void Dialog::MoveTo(Panel* panel)
{
    // It leaves the old stack even when the panel is the same, which is how it moves to the top.
    // The host is a QPointer and reads as null once its panel has been destroyed; a null argument
    // only takes the dialog off.
    if (host)
        host->RemoveActiveDialog(this);
    host = panel;
    if (host)
        host->PushActiveDialog(this);
    emit stateChanged();
}

bool Dialog::IsOnScreen() const
{
    if (!host || IsClosing)
        return true;
    // A dialog goes out of sight as soon as another panel comes over its own.
    return host == PanelManager::Instance().GetActivePanel() && !host->IsDialogCovered(this);
}

void Dialog::setHasTitleBar(bool has)
{
    // exchange stores the new value and returns the old one, so setting the same value again
    // causes no restacking.
    if (std::exchange(hasTitleBar, has) == has)
        return;
    emit stateChanged();
    if (host)
        host->RestackDialogs();
}

qreal Dialog::RowsUnder() const
{
    // Under a title bar the dialog under it goes out of sight.
    const Dialog* under = host && !hasTitleBar ? host->DialogUnder(this) : nullptr;
    return under ? under->RowsWidth() : 0;
}

bool Dialog::IsOverMenuBar() const
{
    return host && host->HasMenuBar();
}

qreal Dialog::HeaderFoot() const
{
    return host ? host->HeaderFoot() : 0;
}

void Dialog::setRowsWidth(qreal width)
{
    if (std::exchange(rowsWidth, width) == width)
        return;
    emit rowsChanged();
    if (host)
        host->RestackRowsOver(this);
}

void Dialog::setButtonsEnabled(bool enabled)
{
    // With controlButtonInteraction off this is true for either argument. TakesInput still turns
    // false while the dialog is closing.
    areButtonsEnabled = enabled || !controlButtonInteraction;
    emit stateChanged();
}
