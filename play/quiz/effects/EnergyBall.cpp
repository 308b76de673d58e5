/*
 * Flies a ball along a circular arc from where it stands to its target, then hands over its score
 * and destroys itself. Every move goes through setPosition, which keeps the trail in step with the
 * position.
 */
#include "play/quiz/effects/EnergyBall.h"

#include "core/ParamTable.h"
#include "core/media/SoundEffectManager.h"
#include "engine/Random.h"
#include "engine/view/Camera.h"

EnergyBall::EnergyBall(QObject* parent, Vec2 start, Vec2 target, int bonus)
    : SceneObject(parent), targetPosition(target), score(bonus)
{
    SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_MESSAGE);
    setPosition(start);
}

void EnergyBall::Shoot(ObjectList& activeEnergyBalls)
{
    const float duration = SHOOT_DURATION * (1 + 0.5f * static_cast<float>(activeEnergyBalls.Count() - 1));
    activeEnergyBalls.Add(this);
    MoveArcToTargetWithFixedParam(duration, true, static_cast<float>(Random::Instance().Range(6, 15)) / 10);
}

void EnergyBall::MoveArcToTargetWithFixedParam(float duration, bool isCcw, float centerDistRatio)
{
    // The centre's offset grows with the square of the chord, so the chord is measured in a decoration's units.
    const Vec2 halfChord = (targetPosition - position) / 2;
    const float offset = 2 * halfChord.Length() / Camera::DECORATION_SCALE * centerDistRatio;
    const float turn = isCcw ? 1 : -1;
    const Vec2 centre = position + halfChord + halfChord.Perpendicular() * (turn * offset);
    const Vec2 radius = position - centre;
    // The centre lies offset half chords from the chord's middle, so half the sweep has the
    // tangent 1 / offset. An offset of 1 gives a quarter circle, 0 a half circle.
    const float sweep = turn * 2 * std::atan2(1.0f, offset);

    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Swoosh);
    const auto fly = [this, centre, radius, sweep](float t) {
        setPosition(centre + radius * std::cos(sweep * t) + radius.Perpendicular() * std::sin(sweep * t));
    };
    Tween(u"fly"_s, duration, Easing::Smooth, fly, [this] {
        RunHandler(OnReachedTargetHandler, score);
        Destroy();
    });
}

void EnergyBall::setPosition(Vec2 world)
{
    constexpr int TRAIL_LENGTH = 8;
    position = world;
    trail.prepend(Camera::Instance().WorldToStage(world));
    // The first call fills the whole trail with the start point; later ones drop the oldest. The
    // fill value is copied out first, as it would otherwise refer into the list being resized.
    trail.resize(TRAIL_LENGTH, QPointF(trail.last()));
    emit moved();
}
