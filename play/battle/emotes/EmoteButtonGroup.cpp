/*
 * Slides the tray out and keeps one named countdown that brings it back in. Deploying and choosing
 * an emote both restart that countdown, and the choice itself leaves as a signal for the owner to
 * act on.
 */
#include "play/battle/emotes/EmoteButtonGroup.h"

#include "core/ParamTable.h"
#include "core/media/SpriteManager.h"
#include "engine/look/Theme.h"

namespace {
constexpr float DEPLOYED_TIME = 3;
const QString RETRACT = u"Retract"_s;
} // namespace

EmoteButtonGroup::EmoteButtonGroup(QObject* parent) : SceneObject(parent)
{
    // Over the battle with the emotes, and under every dialog that opens over it, the result's as well.
    SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_SORTING_ORDER_EMOTE);
    clips->PlayIn(u"Appear"_s, Theme::normalSeconds);
}

void EmoteButtonGroup::DeployEmoteButtons()
{
    slide->PlayIn(u"Deploy"_s, Theme::quickSeconds, [this] {
        Set(isDeployed, true);
        extendDeployedTime();
    });
}

void EmoteButtonGroup::ShowEmote(int type)
{
    extendDeployedTime();
    emit emoteChosen(static_cast<EmoteType>(type));
}

QUrl EmoteButtonGroup::IconOf(int type) const
{
    return SpriteManager::GetEmoteSprite(static_cast<EmoteType>(type));
}

void EmoteButtonGroup::extendDeployedTime()
{
    // Without the cancel, a countdown from an earlier use could close the tray less than three
    // seconds after the latest one.
    CancelInvoke(RETRACT);
    Invoke(RETRACT, DEPLOYED_TIME, [this] {
        Set(isDeployed, false);
        slide->PlayOut(RETRACT, Theme::normalSeconds);
    });
}
