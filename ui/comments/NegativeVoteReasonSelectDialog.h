/// Asks what is wrong with a shared comment. Closing it without a reason casts no vote.
#pragma once

#include "ui/dialogs/Dialog.h"

class NegativeVoteReasonSelectDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(NegativeVoteReasonSelectDialogLogic)
    QML_UNCREATABLE("")

public:
    using Dialog::Dialog;

    /// `reason` is stored with the vote: "Toxic", "Privacy", "Irrelevant" or "Other".
    Q_INVOKABLE void OnReasonClicked(const QString& reason)
    {
        RunHandler(OnNegativeVoteFinishedHandler, reason);
        Close();
    }

    std::function<void(const QString& reason)> OnNegativeVoteFinishedHandler;
};
