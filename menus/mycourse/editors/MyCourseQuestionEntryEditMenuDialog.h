/// Offers to edit or to delete one question. The handlers decide what follows, its closing included.
#pragma once

#include "ui/dialogs/Dialog.h"

class MyCourseQuestionEntryEditMenuDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseQuestionEntryEditMenuDialogLogic)
    QML_UNCREATABLE("")

public:
    using Dialog::Dialog;

    void Setup(Handler onEditClicked, Handler onDeleteClicked)
    {
        onEdit = std::move(onEditClicked);
        onDelete = std::move(onDeleteClicked);
    }

    Q_INVOKABLE void OnEditClicked() { RunHandler(onEdit); }
    Q_INVOKABLE void OnDeleteClicked() { RunHandler(onDelete); }

    /// Cancelling drops whatever was to follow the closing.
    void OnBackStep(bool /*isForced*/) override
    {
        OnDialogClosedHandler = {};
        Close();
    }

private:
    Handler onEdit;
    Handler onDelete;
};
