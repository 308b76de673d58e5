/// The emotes of one battle: offers the tray, sends what the player picks, and lets both sides' emotes fly.
#pragma once

#include "play/battle/emotes/EmoteButtonGroup.h"

#include <optional>

class EmoteExchange : public SceneObject {
    Q_OBJECT

public:
    explicit EmoteExchange(QObject* parent);

    /// Unless the player has switched emotes off, or it is there already.
    void OfferTray();
    void RemoveTray();
    bool HasTray() const { return tray != nullptr; }
    void AddEmote(EmoteType type, bool isMyEmote);
    /// Emotes fly in the band below the stage's y `framesFoot` and the lower edges of these objects' items named
    /// "namePlate", read from their views as each emote sets out, so that the band follows either layout.
    void FlyBelow(qreal framesFoot, QList<const SceneObject*> plates)
    {
        this->framesFoot = framesFoot;
        this->plates = std::move(plates);
    }

    /// My frame and the opponent's, on the stage: a tray with no room below them both stands beside mine, above the
    /// opponent's.
    void PlaceTrayBeside(QRectF myFrame, QRectF subFrame)
    {
        this->myFrame = myFrame;
        this->subFrame = subFrame;
    }

    /// A button beside my frame, on the stage, that mine rise no higher than where it stands in their column.
    void RiseBelow(std::function<QRectF()> button) { this->button = std::move(button); }

    /// Where the tray stands beside my frame, at its widest, on the stage; none where it lies in a row at the foot.
    std::optional<QRectF> TrayArea() const;

signals:
    void myEmoteSent(EmoteType type);

private:
    qreal ceiling() const;
    qreal trayEnd() const;
    void placeTray();

    EmoteButtonGroup* tray = nullptr;
    qreal framesFoot = 0;
    QRectF myFrame;
    QRectF subFrame;
    QList<const SceneObject*> plates;
    std::function<QRectF()> button;
    /// Where mine rise beside a tray in a column, from its foot, on the stage; none where they rise above it.
    std::optional<QRectF> lane;
};
