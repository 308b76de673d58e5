/// Shows the link of a shared course, copies an invitation with it, and withdraws the course again.
#pragma once

#include "core/records/MyCourseParam.h"
#include "ui/dialogs/Dialog.h"

class MyCourseShareUrlDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseShareUrlDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString LinkUrl MEMBER linkUrl NOTIFY changed)
    Q_PROPERTY(bool HasJustUploaded MEMBER hasJustUploaded NOTIFY changed)
    Q_PROPERTY(bool IsCopied MEMBER isCopied NOTIFY changed)

public:
    using Dialog::Dialog;

    void Setup(const QString& link, const MyCourseParam& course, bool isJustUploaded);
    Q_INVOKABLE void CopyLinkToClipboard();
    Q_INVOKABLE void OpenUnShareMyCourseConfirmDialog();

private:
    void unshare();

    QString linkUrl;
    int courseId = 0;
    QString courseName;
    bool hasJustUploaded = false;
    bool isCopied = false;
};
