/*
 * Reads the choices and the current value afresh at each opening, and passes a tapped choice to
 * the settings store or, in local mode, to the handler given to `Initialize`.
 */
#include "ui/selection/SelectionList.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/RichText.h"

SelectionList::SelectionList(const QString& settingKey, QObject* parent)
    : SelectionListScrollerDialog(settingKey, parent), SettingKey(settingKey)
{
}

void SelectionList::Initialize(bool localMode, ValueHandler onSelected)
{
    isLocalMode = localMode;
    localHandler = std::move(onSelected);
}

void SelectionList::Open()
{
    const SettingManager& settings = SettingManager::Instance();
    const QStringList choices = settings.GetSettingList(SettingKey);
    const QString nameMarker = SettingKey == u"PLAYER" ? u"<NAME>"_s : QString();
    QStringList captions;
    for (const QString& choice : choices)
        captions << RichText::Escape(UiText(choice + nameMarker));

    // A value that is not among the choices gives the index -1.
    const qsizetype current = choices.indexOf(isLocalMode ? initialSetting : settings.GetValue(SettingKey));
    // The lambda holds its own copy of the choices, so a tapped index still finds its value if the
    // store's list changes while this one is open.
    Setup(static_cast<int>(current), captions, [this, choices](int index) { UpdateSetting(choices[index]); });
    SelectionListScrollerDialog::Open();
}

void SelectionList::UpdateSetting(const QString& newValue)
{
    if (isLocalMode)
        RunHandler(localHandler, newValue);
    else
        SettingManager::Instance().SetValue(SettingKey, newValue);
}
