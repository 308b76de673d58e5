/// The choices of one setting. It stores the one that is tapped or, in local mode, hands it to its user instead.
#pragma once

#include "ui/selection/SelectionListScrollerDialog.h"

class SelectionList : public SelectionListScrollerDialog {
    Q_OBJECT

public:
    using ValueHandler = std::function<void(const QString&)>;

    SelectionList(const QString& settingKey, QObject* parent);

    void Initialize(bool localMode, ValueHandler onSelected);
    /// The value to mark in local mode.
    void SetInitialSetting(const QString& setting) { initialSetting = setting; }
    void Open() override;
    void UpdateSetting(const QString& newValue);

    const QString SettingKey;

private:
    bool isLocalMode = false;
    ValueHandler localHandler;
    QString initialSetting;
};
