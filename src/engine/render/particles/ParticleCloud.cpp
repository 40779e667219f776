/*
 * Moves particles by formula, not step by step. `Pass` piles up pending time, `Add` stores a
 * newborn relative to it, and `Settled` spends it, dropping the dead and moving the rest in one
 * go. A newborn must come after its frame's `Pass`, since its age is counted back from the pending
 * time.
 */
#include "engine/render/particles/ParticleCloud.h"

#include <utility>

namespace rumble {
namespace {

/// Keeps the dead from piling up in a cloud that nobody looks at.
constexpr float kLongestPendingSeconds = 2;

}  // namespace

void ParticleCloud::setForces(const Vec3& acceleration, float drag) {
    mAcceleration = acceleration;
    mDrag = drag;
}

void ParticleCloud::Pass(float seconds) {
    mSecondsLeft -= seconds;
    if (empty()) Clear();
    if (mPendingSeconds > kLongestPendingSeconds) Settled();
    mPendingSeconds += seconds;
}

void ParticleCloud::Add(Particle particle, float secondsAgo) {
    particle.age = secondsAgo - mPendingSeconds;
    mSecondsLeft = std::max(mSecondsLeft, particle.lifetime - secondsAgo);
    mParticles.push_back(particle);
}

void ParticleCloud::Clear() {
    mParticles.clear();
    mPendingSeconds = 0;
    mSecondsLeft = 0;
}

ParticleCloud::Flight ParticleCloud::FlightOf(float seconds) const {
    if (mDrag <= 0) return {1, seconds, seconds * seconds / 2};
    // `expm1` keeps the digits that 1 - exp loses over short times. With a drag of 1, a second
    // keeps 0.37 of the velocity, glides 0.63 and falls 0.37.
    const float lost = -std::expm1(-mDrag * seconds);
    return {1 - lost, lost / mDrag, (seconds - lost / mDrag) / mDrag};
}

std::span<Particle> ParticleCloud::Settled() {
    const float pending = std::exchange(mPendingSeconds, 0);
    if (pending == 0) return mParticles;
    std::erase_if(mParticles, [&](const Particle& particle) { return particle.age + pending >= particle.lifetime; });
    const Flight whole = FlightOf(pending);
    for (Particle& particle : mParticles) {
        // One born during the pending time flies for only part of it: age -0.4 with 0.5 pending
        // gives 0.1 seconds.
        const Flight flight = particle.age < 0 ? FlightOf(particle.age + pending) : whole;
        // Position goes first, as it needs the velocity from before the stretch.
        particle.position += particle.velocity * flight.glide + mAcceleration * flight.fall;
        particle.velocity = particle.velocity * flight.velocityKept + mAcceleration * flight.glide;
        particle.age += pending;
    }
    return mParticles;
}

}  // namespace rumble
