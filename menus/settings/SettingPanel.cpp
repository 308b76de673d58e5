/*
 * Creates setting rows on demand, refreshes their texts and a remotely configured switch whenever
 * the panel is shown, and clears records after a confirmation.
 */
#include "menus/settings/SettingPanel.h"

#include "core/cloud/RemoteConfigManager.h"
#include "engine/Log.h"
#include "menus/courses/CourseSelectPanel.h"
#include "menus/settings/CreditsDialog.h"
#include "ui/dialogs/ConfirmDialogManager.h"

#include <QCoreApplication>

SettingPanel::SettingPanel() : Panel(u"SettingPanel"_s), credits(new CreditsDialog(this)) {}

void SettingPanel::init()
{
    Log::Info(u"Application Version : "_s + VersionNo());
}

QString SettingPanel::VersionNo()
{
    return QCoreApplication::applicationVersion();
}

void SettingPanel::OnPanelShowing()
{
    Panel::OnPanelShowing();
    MenuStringManager::Instance().UpdateCurrentSettingStrings();
    Set(isKakuCommentSharingEnabled, RemoteConfigManager::Instance().IsKakuCommentSharingEnabled());
}

OpenSelectionListButton* SettingPanel::RowFor(const QString& settingKey)
{
    // A reference into the hash: an unknown key inserts a null pointer, which the branch below
    // replaces. It must not be used after another insertion, which may move the entries.
    OpenSelectionListButton*& row = rows[settingKey];
    if (!row)
        row = new OpenSelectionListButton(settingKey, this);
    return row;
}

void SettingPanel::OnClearRecordsClicked()
{
    const auto clear = [] {
        // Hands over a function bound to the course panel, not a finished list of courses.
        SettingManager::Instance().ClearRecords(
            std::bind_front(&CourseSelectPanel::GetNormalCourses, &CourseSelectPanel::Instance()));
        ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(u"CLEAR_RECORDS_FINISHED"_s));
    };
    ConfirmDialogManager::Instance().Ask(UiText(u"CLEAR_RECORDS_CONFIRMATION"_s), clear,
                                         ConfirmDialog::Type::Yes_No_Slider);
}
