/*
 * Holds Yes back until the slider and the terms allow it, and runs the handler of the button
 * pressed. Open uses up a request for terms, while the type and the other handlers stay for the
 * next opening. The check box writes to the settings as it is switched, whichever button is
 * pressed afterwards.
 */
#include "ui/dialogs/ConfirmDialog.h"

#include "core/media/SoundEffectManager.h"
#include "core/settings/SettingManager.h"
#include "ui/panels/PanelManager.h"

ConfirmDialog::ConfirmDialog(QObject* parent) : Dialog(parent)
{
    agreement->OnTurnedOnHandler = [] { SettingManager::Instance().SetPolicyAndTermsAgreedFlag(); };
    agreement->OnTurnedOffHandler = [] { SettingManager::Instance().ClearPolicyAndTermsAgreedFlag(); };
    // IsYesEnabled depends on the check box, so without this the view would not learn that Yes has
    // changed.
    connect(agreement, &SceneObject::changed, this, &SceneObject::changed);
    // Left open under another panel it could not be answered, and no further question could be asked.
    connect(&PanelManager::Instance(), &PanelManager::activePanelChanged, this, [this] {
        if (IsOpen)
            MoveTo(PanelManager::Instance().GetActivePanel());
    });
}

void ConfirmDialog::Open()
{
    Set(hasTerms, std::exchange(areTermsRequested, false));
    Set(termsTitleKey, hasTerms ? requestedTitleKey : QString());
    if (hasTerms) {
        agreement->SetOn(SettingManager::Instance().GetPolicyAndTermsAgreedFlag());
        OnDialogOpenedHandler = {};
    }
    Dialog::Open();
}

void ConfirmDialog::ClearHandlers()
{
    OnDialogOpenedHandler = {};
    OnDialogClosedHandler = {};
    OnYesSelectedHandler = {};
    OnNoSelectedHandler = {};
    OnLaterButtonSelectedHandler = {};
}

void ConfirmDialog::SetDialogType(Type type)
{
    Set(dialogType, type);
    // A slider pulled for an earlier question must not unlock this one.
    Set(sliderValue, 0);
}

void ConfirmDialog::answer(const Handler& handler)
{
    // Running before Close lets the handler still set OnDialogClosedHandler, as
    // ConfirmDialogManager::Ask does.
    RunHandler(handler);
    Close();
}

void ConfirmDialog::OnSlierValueChanged(double value)
{
    const bool wasLocked = isSliderLocked();
    Set(sliderValue, value);
    // Only crossing the threshold upwards sounds: 0.95 to 0.97 does, 0.97 to 0.99 does not.
    if (wasLocked && !isSliderLocked())
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::CorrectShort);
}

bool ConfirmDialog::isSliderLocked() const
{
    constexpr double UNLOCKS_AT = 0.96;
    return HasSlider() && sliderValue < UNLOCKS_AT;
}

bool ConfirmDialog::IsYesEnabled() const
{
    return !isSliderLocked() && (!hasTerms || agreement->IsOn());
}
