/// What the quiz screen says while a battle is being arranged, or when one breaks off. While a friend is awaited it
/// lists all that the friend must choose alike.
#pragma once

#include "core/records/CourseParam.h"
#include "ui/dialogs/Dialog.h"

class PreBattleDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreBattleDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool IsWaiting MEMBER isWaiting NOTIFY changed)
    /// Both empty unless a friend is awaited; the first is the keyword.
    Q_PROPERTY(QStringList FriendCaptions MEMBER friendCaptions NOTIFY changed)
    Q_PROPERTY(QStringList FriendValues MEMBER friendValues NOTIFY changed)

public:
    using Dialog::Dialog;

    /// Stays open until it is closed.
    void OpenWaiting(const QString& messageKey);
    void SetMessageTextByKey(const QString& messageKey);
    void SetFriendBattleMessage(const QString& roomKeyword, const CourseParam& course, const QString& regionToken);
    void OpenWithDuration(const QString& messageKey, float displayTime, Handler onClosed);
    /// Runs `next` once the dialog has gone; at once if it has already.
    void CloseThen(Handler next);

signals:
    void backButtonClicked();

private:
    QStringList friendCaptions;
    QStringList friendValues;
    bool isWaiting = false;
};
