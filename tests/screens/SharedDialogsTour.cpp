#include "core/MenuStringManager.h"
#include "tests/screens/ScreenTour.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/dialogs/HintDialog.h"
#include "ui/dialogs/YesNoDialog.h"

TEST_F(ScreenTour, SharedDialogs)
{
    Boot();
    ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
    confirm.OpenConfirmDialogWithMessage(UiText(u"PROFILE_READ_ONLY"_s));
    Shoot(u"dialog-notice"_s);
    Tap(u"confirmYes"_s);
    RunFor(0.5f);

    confirm.ConfirmDialog.SetTermsOfServiceAndPrivacyPolicy();
    confirm.Ask(UiText(u"COURSE_SHARE_CONFIRMATION"_s), {}, ConfirmDialog::Type::Yes_No_Later);
    Shoot(u"dialog-terms"_s);
    Tap(u"confirmNo"_s);
    RunFor(0.5f);

    YesNoDialog plain(nullptr);
    YesNoSliderDialog withSlider(nullptr);
    for (const auto& [dialog, name] :
         {std::pair<Dialog*, QString>{&plain, u"dialog-yes-no"_s}, {&withSlider, u"dialog-slider"_s}}) {
        dialog->SetMessageText(UiText(u"CLEAR_RECORDS_CONFIRMATION"_s));
        dialog->Open();
        Shoot(name);
        Tap(u"confirmNo"_s);
        RunFor(0.5f);
    }

    // A text too long is an error, told as every notice is; a hint explains, as the one on signing out.
    confirm.OpenLineLengthWarningDialog(10);
    Shoot(u"dialog-length-warning"_s);
    Tap(u"confirmYes"_s);
    RunFor(0.5f);

    HintDialogManager::Instance().OpenHintDialog(UiText(u"SIGN_OUT_DATA_EXPLANATION"_s));
    Shoot(u"dialog-hint"_s);
}
