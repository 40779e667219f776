#include "engine/physics/Wheel.h"

#include "engine/core/time/Clock.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/Motion.h"
#include "engine/physics/detail/Space.h"
#include "engine/scene/Fields.h"

namespace rumble {

using namespace Physics;

namespace {

constexpr float kRadiansPerTurn = 2 * glm::pi<float>();
constexpr float kSecondsPerMinute = 60;
/// Below this speed a wheel without drive holds its place, also sideways, where nothing steers it any more.
constexpr float kParkingSpeed = 0.5f;
constexpr float kParkingDeceleration = 8;
/// Slip is measured against at least this speed.
constexpr float kLeastSlipSpeed = 1;

/// The force of at most `limit` that brings `mass` nearest to a stop within one step.
Vec3 Resistance(const Vec3& velocity, float mass, float limit) {
    return -Normalized(velocity) * std::min(limit, glm::length(velocity) * mass / Clock::kPhysicsStep);
}

Vec3 AlongPlane(const Vec3& vector, const Vec3& normal) { return vector - normal * glm::dot(vector, normal); }

}  // namespace

void Wheel::Read(Fields& fields) {
    fields("radius", mRadius);
    fields("travel", mTravel);
    fields("frequency", mFrequency);
    fields("damping", mDamping);
    if (mRadius <= 0) throw Error("a wheel needs a radius");
}

void Wheel::TellBody() {
    mHit = {};
    Motion* body = Motion::Above(node());
    if (!body) return;
    body->MarkPartsChanged();
    body->Disturb();
}

float Wheel::worldRadius() const { return mRadius * std::abs(node().worldScale().x); }

void Wheel::FeelGround(const Motion& body) {
    // From the top of the tyre, so that a hard landing cannot put the ray's start under the road.
    const float radius = worldRadius();
    const Vec3 up = node().up();
    const Way down{ToBullet(-up), 2 * radius + mTravel};
    const auto hit =
        Space::Current().FindGround(ToBullet(node().position() + up * radius), down, LayersMetBy(node().layer()));
    mHit = {};
    if (!hit || radius == 0) return;

    mCompression = 2 * radius - hit->distance;
    mHeading = Normalized(AlongPlane(node().forward(), hit->normal));
    const Vec3 velocity = body.VelocityAt(hit->point);
    const float rolling = glm::dot(velocity, mHeading);
    const float sliding = glm::dot(velocity, glm::cross(hit->normal, mHeading));
    mRpm = rolling / radius / kRadiansPerTurn * kSecondsPerMinute;
    mHit = {hit->collider, hit->point, hit->normal, sliding / std::max(std::abs(rolling), kLeastSlipSpeed)};
}

void Wheel::Push(Motion& body, float share) const {
    if (!grounded()) return;
    const Vec3 velocity = body.VelocityAt(mHit.point);
    body.AddForceAt(SpringAcceleration(velocity) * body.mass * share + TyreForce(velocity, body.mass, share),
                    mHit.point);
}

Vec3 Wheel::SpringAcceleration(const Vec3& velocity) const {
    // Preloaded with the weight, so that it rests uncompressed.
    const float rate = mFrequency * kRadiansPerTurn;
    const float rising = glm::dot(velocity, mHit.normal);
    const float lift = kGravity * mHit.normal.y + rate * rate * mCompression - 2 * mDamping * rate * rising;
    return mHit.normal * std::max(0.0f, lift);
}

Vec3 Wheel::TyreForce(const Vec3& velocity, float mass, float share) const {
    const Vec3 rolling = mHeading * glm::dot(velocity, mHeading);
    if (mMotorTorque == 0 && glm::length(rolling) < kParkingSpeed) {
        return Resistance(AlongPlane(velocity, mHit.normal), mass, kParkingDeceleration * mass) * share;
    }
    const float radius = worldRadius();
    return mHeading * mMotorTorque / radius + Resistance(rolling, mass * share, mBrakeTorque / radius);
}

void Wheel::StopAtFullTravel(Motion& body) const {
    if (!grounded()) return;
    const float allowed = std::max(0.0f, mTravel - mCompression) / Clock::kPhysicsStep;
    const float excess = -glm::dot(body.VelocityAt(mHit.point), mHit.normal) - allowed;
    if (excess > 0) body.AddImpulseAt(mHit.normal * excess * body.MassAt(mHit.point, mHit.normal), mHit.point);
}

}  // namespace rumble
