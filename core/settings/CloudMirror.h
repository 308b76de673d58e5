/// The cloud side of the account store. `PlayerPrefBridge` keeps the device's copy and answers
/// every read from it; a mirror only carries writes up and holds the last download.
#pragma once

#include <QVariantMap>

class CloudMirror {
public:
    virtual ~CloudMirror() = default;

    /// `value` is an int or a text.
    virtual void CloudSet(const QString& key, const QVariant& value) = 0;
    virtual void CloudDeleteKey(const QString& key) = 0;
    /// Makes `values` all that the cloud holds for the user.
    virtual void CloudReplaceAll(const QVariantMap& values) = 0;
    /// The user's keys as last downloaded.
    virtual QVariantMap GetSnapshot() const = 0;
};
