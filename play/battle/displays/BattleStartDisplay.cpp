/*
 * Runs the card through a chain of callbacks: the entry clip, a pause, the exit clip, then Destroy
 * and the caller's handler. Both contestants are set up in the constructor, before Appear is
 * called.
 */
#include "play/battle/displays/BattleStartDisplay.h"

#include "core/media/SoundEffectManager.h"
#include "engine/look/Theme.h"

namespace {
constexpr float DISPLAY_TIME = 2.7f;
constexpr float DISPLAY_TIME_QUICK = 0.1f;
} // namespace

BattleStartDisplay::BattleStartDisplay(QObject* parent, const Contestant& mySide, const Contestant& opponentsSide)
    : SceneObject(parent)
{
    SetSortingLayer(SortingLayer::Dialogs);
    me->Setup(mySide);
    opponent->Setup(opponentsSide);
}

void BattleStartDisplay::Appear(const Handler& onDisappeared)
{
    // Holds its own copy of the handler, because Appear has returned long before the clips end.
    const auto disappear = [this, onDisappeared] {
        clips->PlayOut(u"Disappear"_s, Theme::slowSeconds, [this, onDisappeared] {
            Destroy();
            RunHandler(onDisappeared);
        });
    };
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Swoosh);
    clips->PlayIn(u"Appear"_s, Theme::slowSeconds, [this, disappear] {
        // The pause starts after the entry clip: 2.7 seconds, or 0.1 in quick mode.
        Invoke(u"Disappear"_s, ParamTable::Instance().IsQuickMode ? DISPLAY_TIME_QUICK : DISPLAY_TIME, disappear);
    });
}
