/// A terse diary of this device: an entry for each start, training and battle. A random share of
/// devices, chosen once, uploads it after every entry.
#pragma once

#include "core/progress/BattleRecord.h"
#include "core/records/CourseParam.h"
#include "core/settings/PlayerOptions.h"

/// The operator's switches that stop the uploads.
class PlayLogSwitches {
public:
    virtual ~PlayLogSwitches() = default;

    virtual bool IsPlayLogUploadSupressed() const = 0;
    /// Stops only the enrolment of further devices.
    virtual bool IsNewPlayLogUploadSupressed() const = 0;
};

class PlayLog : public virtual PlayerOptions {
public:
    /// Null (the initial state) suppresses nothing.
    void SetPlayLogSwitches(const PlayLogSwitches* remoteSwitches) { switches = remoteSwitches; }

    void AddPlayLog(const QString& entry);
    void RecordTrainingResult(const CourseParam& course, int score);
    void RecordBattleResult(const CourseParam& course, BattleRecord::Result result, int myScore, bool isBd,
                            bool isFriendBattle);
    void ClearPlayLog();

    /// Decides, once for the device, whether it uploads.
    void DecideLogRecordingIfNot();
    /// A suppression once seen outlives the switch.
    bool IsPlayLogUploadSupressed();

private:
    const PlayLogSwitches* switches = nullptr;
};
