/// A message that explains something, under the title "Hint". A notice or an error, which the player closes with OK,
/// goes to `ConfirmDialogManager` instead.
#pragma once

#include "ui/dialogs/Dialog.h"

class HintDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(HintDialogLogic)
    QML_UNCREATABLE("")

public:
    using Dialog::Dialog;
};
