/// What belongs to this installation and never follows an account: the engine's preferences.
#pragma once

#include "core/settings/KeyValueStore.h"

#include <QStringList>

class DeviceStore final : public KeyValueStore {
public:
    QVariant Get(const QString& key) const override;
    void Set(const QString& key, const QVariant& value) override;
    void DeleteKey(const QString& key) override;
    QStringList Keys() const;
};
