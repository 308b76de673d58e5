/*
 * Marks a battle as running in SettingManager, with a loss on deposit, and later writes its
 * outcome to the course's record. Book touches neither the flag nor the deposit, so the caller has
 * to pair ReserveLoss with ReleaseLoss itself.
 */
#include "play/battle/result/BattleLedger.h"

#include "core/settings/SettingManager.h"

namespace BattleLedger {

using enum BattleRecord::Result;

void ReserveLoss(const CourseParam& course, int opponentsRate)
{
    SettingManager::Instance().SetInBattleFlag(true);
    SettingManager::Instance().ReserveLossDeposit(course, opponentsRate);
}

void ReleaseLoss()
{
    SettingManager::Instance().SetInBattleFlag(false);
    SettingManager::Instance().ClearLossDeposit();
}

BattleRecord::Result ResultOf(int myTotal, int opponentsTotal)
{
    return myTotal > opponentsTotal ? WON : myTotal < opponentsTotal ? LOST : TIED;
}

void Book(const CourseParam& course, BattleRecord::Result result, int opponentsRate, bool isFriendBattle)
{
    SettingManager& settings = SettingManager::Instance();
    // This is a local record: changes count only once SetBattleRecord hands it back below. A tie
    // raises neither count.
    BattleRecord record = settings.GetBattleRecord(course);
    if (result == WON)
        record.IncrementWins();
    else if (result == LOST)
        record.IncrementLoss();
    if (!isFriendBattle)
        record.UpdateRate(result, opponentsRate);
    settings.SetBattleRecord(course, record, !isFriendBattle);
}

} // namespace BattleLedger
