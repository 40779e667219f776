/*
 * Turns a system's settings into newborn particles. `Read` fills the ranges and the shape once,
 * and `Make` then draws from them without changing the source. Directions are built around +y,
 * from a bearing and a height, and only then turned to the axis.
 */
#include "engine/render/particles/ParticleSource.h"

#include "engine/scene/Fields.h"

#include <numbers>

namespace rumble {

void ParticleSource::Range::Read(Fields& fields, std::string_view name) {
    if (Vec2 ends; fields(name, ends)) *this = {ends.x, ends.y};
}

void ParticleSource::Read(Fields& fields) {
    mLife.Read(fields, "life");
    mSize.Read(fields, "size");
    mSpeed.Read(fields, "speed");
    mAngle.Read(fields, "angle");
    mSpin.Read(fields, "spin");
    mRadius.Read(fields, "radius");
    fields("colors", mColors);
    fields("shape", mShape);
    if (Vec3 axis; fields("axis", axis)) mToAxis = TurnBetween(kUp, axis);
    if (float degrees = 0; fields("spread", degrees)) mSpreadRadians = glm::radians(degrees);
    fields("box", mBox);
    fields("velocity", mVelocity);
    fields("even", mEven);
    // The lower end is checked whichever way round the range was written, because drawing divides
    // a particle's age by its lifetime.
    if (mColors.empty() || std::min(mLife.low, mLife.high) <= 0) throw Error("particles need a colour and a life");
}

// Equal steps of height cut equal areas from a sphere, so an even choice of height spreads
// directions evenly, without crowding at the pole. A cone of 60 degrees picks from 0.5 to 1; a
// ring of 30 degrees is always at 0.5.
float ParticleSource::PickHeight(RandomSource& random) const {
    switch (mShape) {
        case Shape::cone: return random.Float(std::cos(mSpreadRadians), 1);
        case Shape::sphere: return random.Float(-1, 1);
        case Shape::dome: return random.Float(0, 1);
        case Shape::ring: return std::sin(mSpreadRadians);
    }
    return 1;
}

Particle ParticleSource::Make(RandomSource& random, float turn) const {
    // An even burst of four gets bearings of 0, 90, 180 and 270 degrees.
    const float bearing = 2 * std::numbers::pi_v<float> * (mEven ? turn : random.Float());
    const Vec3 outwards{std::cos(bearing), 0, std::sin(bearing)};
    const float height = PickHeight(random);
    // The root shortens the level part so that the direction keeps a length of 1, and speed alone
    // sets how fast it flies.
    const Vec3 direction = outwards * std::sqrt(1 - height * height) + kUp * height;
    const bool round = mShape == Shape::sphere || mShape == Shape::dome;
    const Vec3 inBox = mBox * (Vec3{random.Float(), random.Float(), random.Float()} - 0.5f);
    return {.position = mToAxis * (round ? direction : outwards) * mRadius.Pick(random) + inBox,
            .velocity = mToAxis * direction * mSpeed.Pick(random) + mVelocity,
            .lifetime = mLife.Pick(random),
            .size = mSize.Pick(random),
            .angle = mAngle.Pick(random),
            .spin = mSpin.Pick(random),
            .color = mColors[random.Int(0, static_cast<int>(mColors.size()))]};
}

}  // namespace rumble
