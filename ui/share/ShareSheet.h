/// Shows a text that the player wants to pass on, and copies or saves it.
#pragma once

#include "engine/Service.h"
#include "ui/dialogs/Dialog.h"

class ShareSheet : public Dialog, public Service<ShareSheet> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShareSheetLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Subject MEMBER subject NOTIFY changed)
    Q_PROPERTY(QString Text MEMBER text NOTIFY changed)
    Q_PROPERTY(QString Status MEMBER status NOTIFY changed)
    Q_PROPERTY(bool HasFailed MEMBER hasFailed NOTIFY changed)

public:
    /// Opens the sheet. `onClosed` runs once it has gone, and its result has been logged.
    void ShareText(const QString& title, const QString& sharedText, Handler onClosed = {});

    Q_INVOKABLE void Copy();
    Q_INVOKABLE void Save();
    void OnDialogClosed() override;

private:
    void report(bool hasSucceeded, const QString& usedTarget, const QString& message);

    QString subject;
    QString text;
    QString status;
    bool hasFailed = false;
    /// Where the content last went; empty while it has gone nowhere.
    QString target;
};
