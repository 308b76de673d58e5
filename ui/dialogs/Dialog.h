/// A window over the active panel. It is on that panel's stack from Open until its "Disappear" clip has ended, and
/// callers chain work to it through the two handlers, which stay set until they are replaced.
#pragma once

#include "engine/scene/ClipPlayer.h"

class Panel;

class Dialog : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QString DialogMessage MEMBER DialogMessage NOTIFY changed)
    Q_PROPERTY(bool TakesInput READ TakesInput NOTIFY stateChanged)
    Q_PROPERTY(bool IsOnScreen READ IsOnScreen NOTIFY stateChanged)
    /// Set by the view: whether its card has a title bar.
    Q_PROPERTY(bool hasTitleBar READ HasTitleBar WRITE setHasTitleBar NOTIFY stateChanged)
    /// Set by the view: how wide the rows of its card run, in the stage's units; 0 for a card without rows.
    Q_PROPERTY(qreal rowsWidth READ RowsWidth WRITE setRowsWidth NOTIFY rowsChanged)
    /// How wide the rows of the open dialog in sight under it run, which a card over them covers whole: 0 with none.
    Q_PROPERTY(qreal RowsUnder READ RowsUnder NOTIFY rowsUnderChanged)
    /// Whether it stands over a panel with the bar of ways along its foot.
    Q_PROPERTY(bool IsOverMenuBar READ IsOverMenuBar NOTIFY stateChanged)
    /// How far down the things along the top of the panel it stands over reach; 0 where they need no room.
    Q_PROPERTY(qreal HeaderFoot READ HeaderFoot NOTIFY stateChanged)

public:
    /// A dialog starts closed, and so has no view. It can be open while its `parent` is inactive.
    explicit Dialog(QObject* parent = nullptr);

    virtual void Open();
    /// Nothing when it is closed or closing.
    Q_INVOKABLE virtual void Close();
    virtual void OnDialogOpened();
    virtual void OnDialogClosed();
    virtual void SetMessageText(const QString& message) { Set(DialogMessage, message); }

    /// What a back step does to the top dialog. A forced one must lead to its closing.
    virtual void OnBackStep(bool /*isForced*/) { Close(); }
    /// The close button, or a tap beside the dialog.
    Q_INVOKABLE void Dismiss() { OnBackStep(false); }

    void EnableAllButtons() { setButtonsEnabled(true); }
    void DisableAllButtons() { setButtonsEnabled(false); }
    void EnableSelf();
    void DisableSelf();

    /// Puts the dialog on top of this panel's stack, and on no other.
    void MoveTo(Panel* panel);
    bool TakesInput() const { return areButtonsEnabled && !IsClosing; }
    /// Not while another panel is over its own, nor while a dialog with a title bar stands over it.
    bool IsOnScreen() const;
    bool HasTitleBar() const { return hasTitleBar; }
    qreal RowsWidth() const { return rowsWidth; }
    qreal RowsUnder() const;
    bool IsOverMenuBar() const;
    qreal HeaderFoot() const;

    Handler OnDialogOpenedHandler;
    Handler OnDialogClosedHandler;
    QString DialogMessage;
    /// From Open until Close.
    bool IsOpen = false;
    /// From the end of "Appear" until Close.
    bool IsOpened = false;
    /// From Close until the end of "Disappear".
    bool IsClosing = false;

signals:
    void stateChanged();
    void rowsChanged();
    void rowsUnderChanged();

protected:
    ClipPlayer* clips = new ClipPlayer(this);
    float appearSeconds;
    float disappearSeconds;
    /// Off for a dialog whose buttons must work whatever DisableAllButtons says.
    bool controlButtonInteraction = true;

private:
    void setButtonsEnabled(bool enabled);
    void setHasTitleBar(bool has);
    void setRowsWidth(qreal width);

    QPointer<Panel> host;
    bool areButtonsEnabled = true;
    bool hasTitleBar = false;
    qreal rowsWidth = 0;
};
