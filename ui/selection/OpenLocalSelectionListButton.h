/// A selection row whose value is its user's to keep: the settings store only lends it the choices.
#pragma once

#include "ui/selection/OpenSelectionListButton.h"

class OpenLocalSelectionListButton : public OpenSelectionListButton {
    Q_OBJECT

public:
    OpenLocalSelectionListButton(const QString& settingKey, QObject* parent)
        : OpenSelectionListButton(settingKey, parent)
    {
        selectionList->Initialize(true, [this](const QString& value) { UpdateSetting(value); });
    }

    /// The value that the row shows and the list marks.
    void UpdateSetting(const QString& value)
    {
        selectionList->SetInitialSetting(value);
        Set(setting, value);
    }
    QString ValueKey() const override { return setting; }

private:
    QString setting;
};
