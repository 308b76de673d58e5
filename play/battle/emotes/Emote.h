/// One emote on its flight: mine come in from the left edge, the opponent's from the right, above the frames and never
/// over them. It then destroys itself.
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
    /// `lowestAltitude` is where its lower edge may start, as a fraction of the screen's height.
    Emote(QObject* parent, EmoteType type, bool isMyEmote, float lowestAltitude)
        : SceneObject(parent), icon(SpriteManager::GetEmoteSprite(type)), isMine(isMyEmote),
          altitude(lowestAltitude + Random::Instance().Range(0.0f, ALTITUDE_SPREAD))
    {
        SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_SORTING_ORDER_EMOTE);
    }

    void SpawnAndMove()
    {
        clips->Play(u"SpawnAndMove"_s, FLIGHT_SECONDS, [this] { Destroy(); });
    }

private:
    static constexpr float FLIGHT_SECONDS = 1.6f;
    /// Emotes that follow each other do not stack up exactly.
    static constexpr float ALTITUDE_SPREAD = 0.02f;

    ClipPlayer* clips = new ClipPlayer(this);
    QUrl icon;
    bool isMine;
    float altitude;
};
