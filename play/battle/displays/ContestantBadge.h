/// One side of a battle as the views need it: texts, rank icon and a living avatar. It has no view of its own.
#pragma once

#include "play/battle/room/Contestant.h"
#include "ui/avatar/AvatarDisplay.h"

#include <QColor>
#include <QUrl>

class ContestantBadge : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(AvatarDisplay* Avatar MEMBER Avatar CONSTANT)
    Q_PROPERTY(QColor Color READ color CONSTANT)
    Q_PROPERTY(QString Name READ name NOTIFY changed)
    Q_PROPERTY(QString WinLoss READ winLoss NOTIFY changed)
    /// These three are empty when there is nothing to show.
    Q_PROPERTY(QString Streak READ streak NOTIFY changed)
    Q_PROPERTY(QString Rate READ rate NOTIFY changed)
    Q_PROPERTY(QUrl RankIcon READ rankIcon NOTIFY changed)

public:
    ContestantBadge(QObject* parent, Side side) : SceneObject(parent), side(side) {}

    void Setup(const Contestant& shown);
    static QColor ColorOf(Side side);

    AvatarDisplay* Avatar = new AvatarDisplay(this);

private:
    QColor color() const { return ColorOf(side); }
    QString name() const { return contestant.NickName; }
    QString winLoss() const { return contestant.Record.GetWinLossString(); }
    QString streak() const;
    QString rate() const;
    QUrl rankIcon() const;

    Side side;
    Contestant contestant;
};
