/// What every topic of `SettingManager` stands on: the two stores, and the signals through which
/// the screens and the cloud clients learn of changes. Nothing is cached in memory.
#pragma once

#include "core/Enums.h"
#include "core/settings/DeviceStore.h"
#include "core/settings/PlayerPrefBridge.h"

#include <QObject>

class PlayerStore : public QObject {
    Q_OBJECT

public:
    ::PlayerPrefBridge& GetPlayerPrefBridge() { return account; }

    /// Raised when the cards are out of date; the card viewer reloads and clears it.
    bool IsCardRecordRelatedDataUpdated = false;

signals:
    /// After `SetValue`, once the store's own reactions have run.
    void settingChanged(const QString& key, const QString& value);
    /// The grade buttons are out of date: the kanji assignment or the player changed.
    void gradesChanged();
    /// The battle rooms must reconnect.
    void roomRegionChanged();
    void playerNameChanged();
    void recordsCleared();
    void myCourseUnfinishedSyncChanged(int id, bool isUnfinished);

    void battleRecordUploadRequested(const QString& courseKey);
    void playLogUploadRequested(const QString& log);

protected:
    // Reading a setting that was never set stores its default, hence mutable.
    mutable ::PlayerPrefBridge account;
    mutable DeviceStore device;
};
