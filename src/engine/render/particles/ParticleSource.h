#pragma once

#include "engine/core/math/Random.h"
#include "engine/render/particles/Particle.h"

#include <vector>

namespace rumble {

class Fields;

/// What a system's particles are like at birth, in its node's space. A range is a number or [low, high].
///
///   life, size, speed, angle, spin   ranges, in seconds, metres and degrees
///   colors     each particle takes one of them
///   shape      "cone" (the default): within "spread" degrees of the "axis", from a disc of "radius" and a "box"
///              "sphere", "dome" (the half towards the axis): outwards, starting "radius" from the middle
///              "ring": the same round the axis, tilted towards it by "spread"
///   even       true spaces a ring's burst evenly
///   velocity   added to what shape and speed give
class ParticleSource {
public:
    void Read(Fields& fields);

    /// `turn` is the particle's place in its burst, 0 to 1.
    Particle Make(RandomSource& random, float turn) const;

private:
    enum class Shape { cone, sphere, dome, ring };

    struct Range {
        float low = 0;
        float high = 0;

        void Read(Fields& fields, std::string_view name);
        float Pick(RandomSource& random) const { return low == high ? low : random.Float(low, high); }
    };

    /// The cosine of a direction's angle from the axis.
    float PickHeight(RandomSource& random) const;

    Range mLife{1, 1};
    Range mSize{1, 1};
    Range mSpeed;
    Range mAngle;
    Range mSpin;
    Range mRadius;
    std::vector<Color> mColors{kWhite};
    Shape mShape = Shape::cone;
    /// Takes +y to the axis.
    Quat mToAxis = kUnrotated;
    float mSpreadRadians = 0;
    Vec3 mBox{0};
    Vec3 mVelocity{0};
    bool mEven = false;
};

}  // namespace rumble
