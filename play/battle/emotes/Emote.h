/// One emote on its flight: mine come in from the left edge, the opponent's from the right. It then destroys itself.
#pragma once

#include "core/ParamTable.h"
#include "core/media/SpriteManager.h"
#include "engine/Random.h"
#include "engine/scene/ClipPlayer.h"

#include <QUrl>

class Emote : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EmoteLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QUrl Icon MEMBER icon CONSTANT)
    Q_PROPERTY(bool IsMine MEMBER isMine CONSTANT)
    /// Of its lower edge, as a fraction of the screen's height.
    Q_PROPERTY(float Altitude MEMBER altitude CONSTANT)

public:
    Emote(QObject* parent, EmoteType type, bool isMyEmote)
        : SceneObject(parent), icon(SpriteManager::GetEmoteSprite(type)), isMine(isMyEmote)
    {
        SetSortingLayer(SortingLayer::Dialogs, ParamTable::DRAW_CONTENTS_SORTING_ORDER_EMOTE);
    }

    void SpawnAndMove()
    {
        clips->Play(u"SpawnAndMove"_s, FLIGHT_SECONDS, [this] { Destroy(); });
    }

private:
    static constexpr float FLIGHT_SECONDS = 1.6f;

    ClipPlayer* clips = new ClipPlayer(this);
    QUrl icon;
    bool isMine;
    float altitude = Random::Instance().Range(0.2f, 0.65f);
};
