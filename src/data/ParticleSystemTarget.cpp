/*
 * Moves live particles towards the target node in each frame while their system is showing.
 */
#include "data/ParticleSystemTarget.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace rumble {

void ParticleSystemTarget::Read(Fields& fields) {
    fields("Speed", Speed);
    fields("SpeedSmoothness", SpeedSmoothness);
    fields("Target", Target);
}

void ParticleSystemTarget::OnFrame() {
    if (!Target || !currentParticleSystem->showing()) return;
    const bool local = currentParticleSystem->space() == ParticleSystem::Space::local;
    // Local particles store positions relative to this node, so the target is converted to the
    // same space before blending.
    const Vec3 goal = local ? node().PointToLocal(Target->position()) : Target->position();
    for (Particle& particle : currentParticleSystem->particles())
        particle.position = Lerp(particle.position, goal, Speed * std::pow(particle.age, SpeedSmoothness));
}

}  // namespace rumble
