/// What the operator changes without a new version of the game: the latest version, the leaderboard's season and a
/// few switches. Fetched once a run.
#pragma once

#include "core/progress/PlayLog.h"
#include "engine/Service.h"
#include "engine/scene/SceneObject.h"

class RemoteConfigManager : public SceneObject, public Service<RemoteConfigManager>, public PlayLogSwitches {
public:
    RemoteConfigManager();
    ~RemoteConfigManager() override;

    /// True as long as the server has not named a later one.
    bool IsMajorVersionLatest() const;
    static int GetCurrentMajorVersion();
    /// The next season begins at local midnight of its start date. Until the server answers, that of the last run.
    QString GetCurrentSeasonName() const;

    // The switches also answer from the last run's values.
    bool IsLetterResultLoggingEnabled() const { return isOn(u"IsLRLE"_s); }
    bool IsKakuCommentSharingEnabled() const { return isOn(u"IsKakuCommentSharingEnabled"_s); }
    bool IsPlayLogUploadSupressed() const override { return isOn(u"Plus"_s); }
    bool IsNewPlayLogUploadSupressed() const override { return isOn(u"NewPlus"_s); }

    /// Runs when the fetch ends, however it went; never before the first frame.
    Handler OnRemoteConfigFetchedHandler;

private:
    void Start() override;
    static bool isOn(const QString& name);

    bool hasServerValues = false;
};
