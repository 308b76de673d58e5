/// The services of the shared UI, created in this order and destroyed in reverse.
#pragma once

#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/dialogs/HintDialog.h"
#include "ui/panels/PanelManager.h"
#include "ui/share/ShareSheet.h"

struct UiServices {
    PanelManager panels;
    ConfirmDialogManager confirmDialog;
    HintDialogManager hintDialog;
    ShareSheet shareSheet;
};
