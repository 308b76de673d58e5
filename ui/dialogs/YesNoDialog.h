/// Questions of a screen's own, for when the shared confirm dialog may be in use. They look the same.
#pragma once

#include "ui/dialogs/ConfirmDialog.h"

class YesNoDialog : public ConfirmDialog {
public:
    explicit YesNoDialog(QObject* parent) : ConfirmDialog(parent) { SetDialogType(Type::Yes_No); }
};

class YesNoSliderDialog : public ConfirmDialog {
public:
    using ConfirmDialog::ConfirmDialog;

    void Open() override
    {
        SetDialogType(Type::Yes_No_Slider);
        ConfirmDialog::Open();
    }
};
