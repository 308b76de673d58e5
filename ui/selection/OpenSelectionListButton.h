/// A row that names a setting and its value, and opens the list of its choices. Embed it with `View { of: … }`, or
/// give it a face of your own.
#pragma once

#include "core/settings/SettingManager.h"
#include "ui/selection/SelectionList.h"
#include "ui/selection/SettingElement.h"

class OpenSelectionListButton : public SettingElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(OpenSelectionListButtonLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString SettingKey READ SettingKey CONSTANT)
    Q_PROPERTY(QString ValueKey READ ValueKey NOTIFY changed)

public:
    OpenSelectionListButton(const QString& settingKey, QObject* parent)
        : SettingElement(parent), selectionList(new SelectionList(settingKey, this))
    {
    }

    QString SettingKey() const { return selectionList->SettingKey; }
    virtual QString ValueKey() const { return SettingManager::Instance().GetValue(SettingKey()); }
    Q_INVOKABLE void OnClicked() { selectionList->Open(); }

protected:
    SelectionList* selectionList;
};
