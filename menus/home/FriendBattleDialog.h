/// Asks for the keyword by which two friends find each other, and offers the last two again.
#pragma once

#include "core/records/CourseParam.h"
#include "engine/Service.h"
#include "handwriting/frame/HintButtonSuggestionGuide.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/PanelCaption.h"

class FriendBattleDialog : public Dialog, public Service<FriendBattleDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(FriendBattleDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(PanelCaption* CourseCaption MEMBER courseCaption CONSTANT)
    Q_PROPERTY(HintButtonSuggestionGuide* ShareGuide MEMBER shareGuide CONSTANT)
    Q_PROPERTY(QString Keyword MEMBER checkedInputKeyword NOTIFY changed)
    /// The newer first; an empty one has no button.
    Q_PROPERTY(QStringList Histories MEMBER histories NOTIFY changed)
    /// A first friend battle is offered the invitation: the dialog keeps room for its balloon below the buttons.
    Q_PROPERTY(bool SuggestsInviting MEMBER suggestsInviting NOTIFY changed)

public:
    FriendBattleDialog();

    /// Only the classification, grade, genre and My Course matter. The My Course may be missing.
    void Setup(const CourseParam& battleCourse);
    void Open() override;
    void Close() override;

    Q_INVOKABLE void DisplayText(const QString& typed);
    Q_INVOKABLE void CloseAndOpenOnlineBattlePanelWithInputKeyword();
    Q_INVOKABLE void CloseAndOpenOnlineBattlePanelWithHistoryKeyword(int index) { startWith(histories.value(index)); }
    Q_INVOKABLE void InviteFriend() const;

private:
    void startWith(const QString& keyword) const;

    PanelCaption* courseCaption = new PanelCaption(this);
    HintButtonSuggestionGuide* shareGuide;
    CourseParam course;
    QString checkedInputKeyword;
    QStringList histories;
    bool suggestsInviting = false;
};
