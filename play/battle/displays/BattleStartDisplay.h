/// The versus card before the first question: both players slide in with their records, stay a moment, and go.
#pragma once

#include "engine/scene/ClipPlayer.h"
#include "play/battle/displays/ContestantBadge.h"

class BattleStartDisplay : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BattleStartDisplayLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(ContestantBadge* Me MEMBER me CONSTANT)
    Q_PROPERTY(ContestantBadge* Opponent MEMBER opponent CONSTANT)

public:
    BattleStartDisplay(QObject* parent, const Contestant& mySide, const Contestant& opponentsSide);

    /// The card destroys itself once it has disappeared.
    void Appear(const Handler& onDisappeared);

private:
    ClipPlayer* clips = new ClipPlayer(this);
    ContestantBadge* me = new ContestantBadge(this, MY_SIDE);
    ContestantBadge* opponent = new ContestantBadge(this, OPPONENTS_SIDE);
};
