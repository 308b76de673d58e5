/// A glowing ball that carries a battle bonus from the strokes that earned it to a score gauge, and ends there.
#pragma once

#include "engine/Vec2.h"
#include "engine/scene/ObjectList.h"

#include <QColor>
#include <QPointF>

class EnergyBall : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EnergyBallLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<QPointF> Trail MEMBER trail NOTIFY moved)

public:
    static constexpr float SHOOT_DURATION = 0.68f;

    /// Positions are world units.
    EnergyBall(QObject* parent, Vec2 start, Vec2 target, int score);

    /// Flies as one of the balls on their way to a gauge, the slower the more there are; it leaves the list on arrival.
    void Shoot(ObjectList& activeEnergyBalls);
    /// The larger `centerDistRatio`, the flatter the arc.
    void MoveArcToTargetWithFixedParam(float duration, bool isCcw, float centerDistRatio);
    Vec2 GetPosition() const { return position; }

    std::function<void(int score)> OnReachedTargetHandler;

signals:
    void moved();

private:
    void setPosition(Vec2 world);

    Vec2 position;
    Vec2 targetPosition;
    int score;
    /// The latest places on the stage, newest first.
    QList<QPointF> trail;
};
