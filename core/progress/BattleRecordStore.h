/// Keeps one `BattleRecord` for each grade and genre. A loss is deposited when a battle starts and
/// withdrawn when it ends, so quitting the game halfway still costs the battle.
#pragma once

#include "core/progress/BattleRecord.h"
#include "core/records/CourseParam.h"
#include "core/settings/PlayerStore.h"

class BattleRecordStore : public virtual PlayerStore {
public:
    static QString GetCourseKey(const CourseParam& course);
    /// Only grades and genres have records.
    static bool IsBattleRecordingNeeded(const CourseParam& course);

    BattleRecord GetBattleRecord(const QString& courseKey) const;
    BattleRecord GetBattleRecord(const CourseParam& course) const;
    void SetBattleRecord(const QString& courseKey, const BattleRecord& record, bool shouldUpload);
    void SetBattleRecord(const CourseParam& course, const BattleRecord& record, bool shouldUpload);

    int GetNumFriendBattles() const;
    void IncrementNumFriendBattles();

    bool GetInBattleFlag() const;
    void SetInBattleFlag(bool isInBattle);
    void ReserveLossDeposit(const CourseParam& course, int opponentsRate);
    void ClearLossDeposit();
    /// Books the loss of a battle that never ended, if there is one.
    void CheckAndApplyLossDeposit();

protected:
    void clearAllBattleRecord();

private:
    void clearBattleRecord(const QString& courseKey);
};
