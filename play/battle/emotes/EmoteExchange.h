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
    /// Emotes fly in the band between these shares of the screen's height, counted from its foot; the band should
    /// clear the frames and the sentence.
    void SetBand(float lowest, float highest)
    {
        lowestAltitude = lowest;
        ceiling = highest;
    }

signals:
    void myEmoteSent(EmoteType type);

private:
    EmoteButtonGroup* tray = nullptr;
    float lowestAltitude = 0.01f;
    float ceiling = 0.12f;
};
