/// Sparks and glowing trails: small sprites that fly, shrink and fade. Once told to finish, the emitter goes with its
/// last particle.
#pragma once

#include "engine/draw/Graphic.h"

struct ParticleStyle {
    QString Texture;
    Rgba StartColor;
    Rgba EndColor = StartColor.Faded(0);
    float Lifetime = 1;
    /// The size at the end of a life, as a share of that at birth.
    float EndSize = 0;
    /// The top speed at birth, in particle sizes a second.
    float Speed = 0;
    /// The share of its speed that a particle loses in a second, compounded.
    float Drag = 3;
    /// Between the particles of a trail, in particle sizes.
    float Spacing = 0.15f;
    int Order = 0;
};

class ParticleEmitter : public Graphic {
public:
    ParticleEmitter(Graphic* parent, ParticleStyle style);

    /// Throws particles within `spread` degrees of `direction`.
    void Burst(Vec2 position, float size, int count, float direction = 0, float spread = 180);
    /// Lays an unbroken trail from where the emitter last was, however far it moved.
    void TrailTo(Vec2 position, float size);
    void Finish() { isFinished = true; }

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size = 0;
        float Age = 0;
    };

    void Update(float seconds) override;
    void Draw(Drawing& drawing) const override;
    void emitParticle(Vec2 position, float size, float direction, float spread);

    ParticleStyle style;
    std::vector<Particle> particles;
    std::optional<RibbonPoint> trailEnd;
    bool isFinished = false;
};
