/// Names the dictionaries, data and libraries that the game is made from, with their licences.
#pragma once

#include "ui/dialogs/Dialog.h"

class CreditsDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(CreditsDialogLogic)
    QML_UNCREATABLE("")

public:
    using Dialog::Dialog;
};
