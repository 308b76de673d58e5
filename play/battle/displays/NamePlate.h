/// Says whose frame it stands at: the name, and in a battle the rating beside it.
#pragma once

#include "core/MenuStringManager.h"
#include "play/battle/displays/FrameOrnament.h"

class NamePlate : public FrameOrnament {
    Q_OBJECT
    QML_NAMED_ELEMENT(NamePlateLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Name MEMBER name NOTIFY changed)
    Q_PROPERTY(QString Caption READ Caption NOTIFY changed)
    Q_PROPERTY(QColor Color MEMBER color CONSTANT)

public:
    NamePlate(QObject* parent, QColor plateColor) : FrameOrnament(parent), color(plateColor) {}

    void SetName(const QString& newName) { Set(name, newName); }
    /// 0, the default, shows the name alone.
    void SetRating(int newRating) { Set(rating, newRating); }
    QString Caption() const { return rating > 0 ? JoinCaption({name, QString::number(rating)}) : name; }

private:
    QString name;
    int rating = 0;
    QColor color;
};
