#include "menus/home/DailyBonusMessage.h"

#include "core/MenuStringManager.h"
#include "core/media/SoundEffectManager.h"
#include "core/media/TotalCoinDisplayManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Stage.h"

namespace {
const QString TIMED_HIDE = u"HideIfNotHidden"_s;
}

void DailyBonusMessage::Setup()
{
    continuousPlayDays = SettingManager::Instance().GetContinuousPlayDays();
    numAcquiredCoins = std::clamp(continuousPlayDays, 0, NUM_MAX_ADDITIONAL_STARS / COINS_PER_DAY) * COINS_PER_DAY;
}

QString DailyBonusMessage::MessageContents() const
{
    if (continuousPlayDays == 1)
        return UiText(u"DAILY_BONUS_MESSAGE_SINGLE"_s);
    return QString::number(continuousPlayDays) + UiText(u"DAILY_BONUS_MESSAGE_CONTINUOUS"_s);
}

void DailyBonusMessage::Show()
{
    // A notice over the screen: a dialog that opens after it covers it.
    SetSortingLayer(SortingLayer::DrawContents);
    Stage::Instance().Show(this);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Twinkle);
    clips->PlayIn(u"Show"_s, Theme::slowSeconds, [this] { onMessageShown(); });
}

void DailyBonusMessage::onMessageShown()
{
    SettingManager::Instance().AddCoins(numAcquiredCoins);
    TotalCoinDisplayManager::Instance().UpdateDisplay();
    // Only now: a tap that cut the clip short would have cost the coins.
    Set(takesTaps, true);
    Invoke(TIMED_HIDE, DISPLAY_DURATION, [this] { Hide(); });
}

void DailyBonusMessage::Hide()
{
    if (!takesTaps)
        return;
    Set(takesTaps, false);
    CancelInvoke(TIMED_HIDE);
    clips->PlayOut(u"Hide"_s, Theme::normalSeconds,
                   [this] { Invoke(u"DestroySelf"_s, DESTROY_DELAY, [this] { Destroy(); }); });
}
