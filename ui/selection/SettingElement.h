/// A row that shows a stored value, and reads it again whenever any setting may have changed.
#pragma once

#include "core/MenuStringManager.h"
#include "engine/scene/SceneObject.h"

class SettingElement : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SettingElement(QObject* parent) : SceneObject(parent)
    {
        connect(&MenuStringManager::Instance(), &MenuStringManager::settingStringsChanged, this,
                &SettingElement::SyncToSettings);
    }

    virtual void SyncToSettings() { emit changed(); }
};
