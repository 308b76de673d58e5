/// The emotes of one battle: offers the tray, sends what the player picks, and lets both sides' emotes fly.
#pragma once

#include "play/battle/emotes/EmoteButtonGroup.h"

class EmoteExchange : public SceneObject {
    Q_OBJECT

public:
    explicit EmoteExchange(QObject* parent);

    /// Unless the player has switched emotes off, or it is there already.
    void OfferTray();
    void RemoveTray();
    bool HasTray() const { return tray != nullptr; }
    void AddEmote(EmoteType type, bool isMyEmote);
    /// Emotes fly with their lower edge above this share of the screen's height, which should clear the frames.
    void SetLowestAltitude(float altitude) { lowestAltitude = altitude; }

signals:
    void myEmoteSent(EmoteType type);

private:
    EmoteButtonGroup* tray = nullptr;
    float lowestAltitude = 0.5f;
};
