/// Loops one piece of music. It follows the player's settings by itself and is audible only while
/// both the sound switch and the music switch are on; switched off, the piece plays on silently.
#pragma once

#include "engine/Service.h"

#include <QObject>

/// Each plays "Music/<member name>.ogg".
enum class Bgm { None, Menu, GamePlaying, GameEnding };

class BgmManager : public QObject, public Service<BgmManager> {
public:
    BgmManager();

    /// Does nothing while the music is switched off or the piece is already playing.
    void PlayBgm(Bgm bgm);
    void StopBgm();

private:
    void applyVolume() const;

    Bgm currentBgm = Bgm::None;
};
