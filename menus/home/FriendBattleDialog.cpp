/*
 * Collects a keyword, typed or taken from the history, and starts an online battle with it on the
 * course given before. Setup comes first and Open second: Open resets the text, the history and
 * the invitation, but leaves the course alone. Typed text passes through DisplayText, which cleans
 * and cuts it, and both ways of starting end in startWith, which closes the dialogs before the
 * battle begins.
 */
#include "menus/home/FriendBattleDialog.h"

#include "core/cloud/AnalyticsManager.h"
#include "core/settings/SettingManager.h"
#include "menus/home/BattleStarter.h"
#include "menus/home/MainPanel.h"
#include "ui/dialogs/ConfirmDialogManager.h"

namespace {
constexpr int NUM_HISTORY_BUTTONS = 2;
} // namespace

FriendBattleDialog::FriendBattleDialog()
    : shareGuide(
          new HintButtonSuggestionGuide(this, u"FRIEND_BATTLE_SHARE_SUGGESTION"_s, Qt::AlignTop | Qt::AlignRight))
{
    // The balloon waits until the dialog has opened; Open has decided by then whether it is due.
    OnDialogOpenedHandler = [this] {
        if (suggestsInviting)
            shareGuide->Open();
    };
}

void FriendBattleDialog::Setup(const CourseParam& battleCourse)
{
    course = battleCourse;
    courseCaption->SetCaption(course.Classification, course.Grade, course.Genre, {});
}

void FriendBattleDialog::Open()
{
    Set(checkedInputKeyword, QString());
    Set(histories, SettingManager::Instance().GetFriendBattleKeywordHistories().mid(0, NUM_HISTORY_BUTTONS));
    Set(suggestsInviting, SettingManager::Instance().GetNumFriendBattles() <= 0);
    shareGuide->Init();
    Dialog::Open();
    AnalyticsManager::Instance().RecordDialogOpen(u"FriendBattleDialog"_s);
}

void FriendBattleDialog::Close()
{
    Dialog::Close();
    shareGuide->CloseIfNotClosed();
}

void FriendBattleDialog::DisplayText(const QString& typed)
{
    constexpr int LIMIT = ParamTable::NumMaxCharactersInFriendBattleKeyword;
    // Line breaks go before the length is checked, so they do not count towards the limit.
    QString keyword = QString(typed).remove(u'\r').remove(u'\n');
    if (keyword.size() > LIMIT) {
        // The size counts UTF-16 units, and a character outside the basic plane takes two. If the
        // limit were 8 and such a pair lay at 7 and 8, cutting at 8 would leave half of it, so the
        // cut falls at 7.
        keyword.truncate(keyword[LIMIT].isLowSurrogate() ? LIMIT - 1 : LIMIT);
        ConfirmDialogManager::Instance().OpenLineLengthWarningDialog(LIMIT);
    }
    Set(checkedInputKeyword, keyword);
}

void FriendBattleDialog::CloseAndOpenOnlineBattlePanelWithInputKeyword()
{
    // The tap that starts also hands in the text, which may just have been cut: the player is to see that first.
    if (checkedInputKeyword.isEmpty() || ConfirmDialogManager::Instance().ConfirmDialog.IsOpen)
        return;
    // The new keyword goes in front: with A and B in the history, typing C hands over C, A, B.
    // Open offers just the first two of what is stored.
    SettingManager::Instance().SetFriendBattleKeywordHistories(QStringList{checkedInputKeyword} + histories);
    startWith(checkedInputKeyword);
}

void FriendBattleDialog::startWith(const QString& keyword) const
{
    // The keyword is captured by value because the battle starts later, when the dialogs have
    // closed.
    MainPanel::Instance().CloseAllDialogsThen(
        [this, keyword] { BattleStarter::Instance().StartOnlineBattle(course, keyword); });
}

void FriendBattleDialog::InviteFriend() const
{
    MainPanel::Instance().ShareThisApp();
}
