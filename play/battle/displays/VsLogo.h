/// The "VS" between the two frames of a battle.
#pragma once

#include "play/battle/displays/FrameOrnament.h"

class VsLogo : public FrameOrnament {
    Q_OBJECT
    QML_NAMED_ELEMENT(VsLogoLogic)
    QML_UNCREATABLE("")

public:
    using FrameOrnament::FrameOrnament;
};
