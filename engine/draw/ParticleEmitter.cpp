/*
 * Burst and TrailTo both add particles through emitParticle, which drops new ones once the list is
 * full. Update then moves and ages them, with age as a share of the lifetime, and Draw derives
 * size and colour from that age alone. An emitter with no particles asks for no redraw, and
 * destroys itself on an update after Finish.
 */
#include "engine/draw/ParticleEmitter.h"

#include "engine/Random.h"

#include <QtMath>

namespace {

constexpr std::size_t MAX_PARTICLES = 600;
constexpr float MIN_TRAIL_STEP = 0.04f;
constexpr float MIN_SPEED_SHARE = 0.35f;

} // namespace

ParticleEmitter::ParticleEmitter(Graphic* parent, ParticleStyle style) : Graphic(parent), style(std::move(style)) {}

void ParticleEmitter::Burst(Vec2 position, float size, int count, float direction, float spread)
{
    for (int i = 0; i < count; ++i)
        emitParticle(position, size, direction, spread);
}

void ParticleEmitter::TrailTo(Vec2 position, float size)
{
    if (!trailEnd) {
        trailEnd = {position, size};
        Burst(position, size, 1);
    }
    // A copy, since the loop moves trailEnd while still measuring from the old end.
    const RibbonPoint from = *trailEnd;
    const float distance = Distance(from.Position, position);
    const float step = std::max(style.Spacing * size, MIN_TRAIL_STEP);
    // The trail's end stops at the last particle laid, so the remainder counts toward the next
    // call: at a step of 0.3, a move of 1 lays particles at 0.3, 0.6 and 0.9 and carries over 0.1.
    for (int i = 1; static_cast<float>(i) * step <= distance && particles.size() < MAX_PARTICLES; ++i) {
        const float t = static_cast<float>(i) * step / distance;
        trailEnd = {Lerp(from.Position, position, t), Lerp(from.Width, size, t)};
        Burst(trailEnd->Position, trailEnd->Width, 1);
    }
}

void ParticleEmitter::emitParticle(Vec2 position, float size, float direction, float spread)
{
    if (particles.size() >= MAX_PARTICLES)
        return;
    Particle particle{.Position = position, .Size = size};
    // Without speed, direction and spread go unused and the particle rests at full size.
    if (style.Speed > 0) {
        Random& random = Random::Instance();
        const float angle = qDegreesToRadians(direction + random.Range(-spread, spread));
        const float vigour = random.Range(MIN_SPEED_SHARE, 1.0f);
        particle.Velocity = Vec2{std::cos(angle), std::sin(angle)} * (style.Speed * size * vigour);
        particle.Size *= random.Range(0.5f, 1.0f);
    }
    particles.push_back(particle);
    emit redrawWanted();
}

void ParticleEmitter::Update(float seconds)
{
    if (particles.empty()) {
        if (isFinished)
            Destroy();
        return;
    }
    // Exponential, so that two short updates slow a particle as much as one of their joint length.
    const float keptSpeed = std::exp(-style.Drag * seconds);
    for (Particle& particle : particles) {
        particle.Age += seconds / style.Lifetime;
        particle.Position += particle.Velocity * seconds;
        particle.Velocity *= keptSpeed;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= 1; });
    // Also after the last particle has gone, so that its sprite is cleared.
    emit redrawWanted();
}

void ParticleEmitter::Draw(Drawing& drawing) const
{
    for (const Particle& particle : particles) {
        // Squared, so that change comes late: at half its life a particle is a quarter worn, and
        // with an EndSize of 0 still has 0.75 of its size.
        const float wear = particle.Age * particle.Age;
        const float size = particle.Size * Lerp(1, style.EndSize, wear);
        drawing.Add(style.Order, {.Texture = style.Texture,
                                  .Center = particle.Position,
                                  .Size = {size, size},
                                  .Color = Lerp(style.StartColor, style.EndColor, wear)});
    }
}
