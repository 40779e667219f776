#pragma once

#include "engine/render/particles/Particle.h"

#include <span>
#include <vector>

namespace rumble {

/// Particles in flight. Their motion has a closed form, so time only piles up until somebody
/// looks, and a cloud that is not drawn costs next to nothing.
class ParticleCloud {
public:
    /// `acceleration` is in the particles' space; `drag` is the rate at which velocity decays.
    void setForces(const Vec3& acceleration, float drag);

    bool empty() const { return mSecondsLeft <= 0; }

    void Pass(float seconds);
    /// Takes a newborn whose birth was `secondsAgo`, within the last `Pass`.
    void Add(Particle particle, float secondsAgo);
    void Clear();

    /// The live ones as they are now, oldest first.
    std::span<Particle> Settled();

private:
    /// What a stretch of time does to any particle.
    struct Flight {
        float velocityKept;
        /// Multiplies the starting velocity to give the distance, and the acceleration to give the velocity gained.
        float glide;
        /// Multiplies the acceleration to give the distance.
        float fall;
    };

    Flight FlightOf(float seconds) const;

    /// As they were `mPendingSeconds` ago. One that was born since has a negative age.
    std::vector<Particle> mParticles;
    float mPendingSeconds = 0;
    float mSecondsLeft = 0;
    Vec3 mAcceleration{0};
    float mDrag = 0;
};

}  // namespace rumble
