/// Says that battles need a newer version of the game.
#pragma once

#include "ui/dialogs/Dialog.h"

class UpdateRequestDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(UpdateRequestDialogLogic)
    QML_UNCREATABLE("")

public:
    using Dialog::Dialog;
};
