/// Says whose frame it stands at.
#pragma once

#include "play/battle/displays/FrameOrnament.h"

class NamePlate : public FrameOrnament {
    Q_OBJECT
    QML_NAMED_ELEMENT(NamePlateLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Name MEMBER name NOTIFY changed)
    Q_PROPERTY(QColor Color MEMBER color CONSTANT)

public:
    NamePlate(QObject* parent, QColor plateColor) : FrameOrnament(parent), color(plateColor) {}

    void SetName(const QString& newName) { Set(name, newName); }

private:
    QString name;
    QColor color;
};
