/*
 * Takes the toast through a chain of clips and delayed calls: in, counting, waiting, out,
 * destroyed. Show tells the view to read the headline and picture before the first clip starts, so
 * the rank and the coins are to be set before it is called.
 */
#include "play/quiz/effects/AchievementMessage.h"

#include "core/media/SpriteManager.h"
#include "engine/look/Theme.h"

AchievementMessage::AchievementMessage(QObject* parent, Type type) : SceneObject(parent), achievementType(type)
{
    SetSortingLayer(SortingLayer::Dialogs);
    connect(count, &ClipPlayer::advanced, this, &AchievementMessage::counted);
}

void AchievementMessage::Show(SoundEffect sound)
{
    emit changed();
    SoundEffectManager::Instance().PlaySoundEffect(sound);
    clips->PlayIn(u"Show"_s, Theme::slowSeconds, [this] {
        count->PlayIn(u"Count"_s, COUNT_SECONDS);
        RunHandler(std::exchange(OnMessageShownHandler, {}));
        Invoke(u"HideIfNotHidden"_s, DISPLAY_DURATION, [this] { Hide(); });
    });
}

void AchievementMessage::Hide()
{
    if (std::exchange(isHiding, true))
        return;
    // A tap can come before the toast is fully in; whoever waits for it to be shown is told now,
    // and emptying the handler keeps it from running twice.
    RunHandler(std::exchange(OnMessageShownHandler, {}));
    clips->PlayOut(u"Hide"_s, Theme::normalSeconds, [this] {
        Invoke(u"DestroySelf"_s, DESTROY_DELAY, [this] { Destroy(); });
        RunHandler(OnMessageHiddenHandler);
    });
}

QString AchievementMessage::headlineKey() const
{
    if (achievementType == Type::RANK)
        return u"RANK_UP"_s;
    return achievementType == Type::COIN ? u"COIN_ACQUIRED"_s : u"COIN_FOR_FRIEND_BATTLE_BONUS_ACQUIRED"_s;
}

QString AchievementMessage::coinText() const
{
    if (achievementType == Type::RANK)
        return {};
    // With 25 coins and a presence of 0.5 this is 12.5, shown as x13, since lround takes halves
    // away from zero.
    return u"x%1"_s.arg(std::lround(static_cast<float>(NumAcquiredCoins) * count->Presence()));
}

float AchievementMessage::countProgress() const
{
    return count->Presence();
}

QUrl AchievementMessage::picture() const
{
    return achievementType == Type::RANK ? SpriteManager::GetRankIconSprite(AcquiredRank)
                                         : QUrl(u"qrc:/data/Sprites/CoinStar.svg"_s);
}
