/// One emote on its flight through the band below the frames: mine come out of the tray at the left, the opponent's in
/// from the right edge, rising a little but never over a frame or the sentence. It then destroys itself.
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
    /// Of its lower edge at the start, as a fraction of the screen's height from its foot.
    Q_PROPERTY(float Altitude MEMBER altitude CONSTANT)
    /// Its upper edge stays below this, in the same measure.
    Q_PROPERTY(float Ceiling MEMBER ceiling CONSTANT)

public:
    /// It flies between `lowestAltitude` and `ceiling`, as fractions of the screen's height from its foot.
    Emote(QObject* parent, EmoteType type, bool isMyEmote, float lowestAltitude, float ceiling)
        : SceneObject(parent), icon(SpriteManager::GetEmoteSprite(type)), isMine(isMyEmote),
          altitude(lowestAltitude + Random::Instance().Range(0.0f, ALTITUDE_SPREAD)), ceiling(ceiling)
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
    float ceiling;
};
