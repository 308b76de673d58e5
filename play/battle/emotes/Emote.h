/// One emote on its flight through the band below the frames: mine set out beside the tray at the left, clear of it,
/// and drift on; the opponent's come in from the right edge; each rises a little but never over a frame or the
/// sentence. Mine from a tray beside my frame rise from its top instead, in the column above it. It then destroys
/// itself.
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
    /// The stage's x of the left edge of mine as they set out, and how far they drift to the right.
    Q_PROPERTY(qreal Start MEMBER start CONSTANT)
    Q_PROPERTY(qreal Drift MEMBER drift CONSTANT)
    /// The stage's y of its lower edge at the start.
    Q_PROPERTY(qreal Floor MEMBER floor CONSTANT)
    /// Its upper edge stays below this y of the stage.
    Q_PROPERTY(qreal Ceiling MEMBER ceiling CONSTANT)
    /// It is no wider than this, as in a lane of that width.
    Q_PROPERTY(qreal Widest MEMBER widest CONSTANT)

public:
    /// It flies between `lowest` and `ceiling`, the stage's y of its lower and its upper edge (y down).
    Emote(QObject* parent, EmoteType type, bool isMyEmote, qreal startX, qreal driftX, qreal lowest, qreal ceilingY,
          qreal widestX = WIDEST)
        : SceneObject(parent), icon(SpriteManager::GetEmoteSprite(type)), isMine(isMyEmote), start(startX),
          drift(driftX),
          floor(lowest - Random::Instance().Range(0.0f, ALTITUDE_SPREAD) * std::max(0.0, lowest - ceilingY)),
          ceiling(ceilingY), widest(widestX)
    {
        SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_SORTING_ORDER_EMOTE);
    }

    void SpawnAndMove()
    {
        clips->Play(u"SpawnAndMove"_s, FLIGHT_SECONDS, [this] { Destroy(); });
    }

private:
    static constexpr float FLIGHT_SECONDS = 1.6f;
    static constexpr qreal WIDEST = 160;
    /// Emotes that follow each other do not stack up exactly: a share of the band.
    static constexpr float ALTITUDE_SPREAD = 0.15f;

    ClipPlayer* clips = new ClipPlayer(this);
    QUrl icon;
    bool isMine;
    qreal start;
    qreal drift;
    qreal floor;
    qreal ceiling;
    qreal widest;
};
