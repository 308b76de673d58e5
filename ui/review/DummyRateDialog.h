/// The game's own five stars, asked for before anybody is sent to the store.
#pragma once

#include "ui/dialogs/Dialog.h"

class DummyRateDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(DummyRateDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(int SelectedStarId MEMBER selectedStarId NOTIFY changed)

public:
    using Dialog::Dialog;

    void Open() override;
    /// From 1 to 5.
    Q_INVOKABLE void OnStarClicked(int starId) { Set(selectedStarId, starId); }
    Q_INVOKABLE void OnYesButtonSelected();
    Q_INVOKABLE void OnLaterButtonSelected() { Close(); }

    /// These run before the dialog starts to close.
    Handler OnGoodStarClickedHandler;
    Handler OnBadStarClickedHandler;

private:
    int selectedStarId = 0;
};
