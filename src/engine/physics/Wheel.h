#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace rumble {

class Collider;

namespace Physics {
class Motion;
}

/// Where a wheel stands.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    /// The speed to the right, as a share of the rolling speed.
    float sidewaysSlip = 0;
};

/// A ray with a spring, a damper and a tyre, which carries the nearest rigid body above it. It stands on the
/// solid, unmoving colliders that its layer meets; queries do not see it and it raises no notices.
///
/// The node is the wheel's centre: the spring holds it one radius above the ground, whatever the body weighs.
class Wheel final : public Component {
public:
    static constexpr bool kActivatesFirst = true;

    /// "radius", "travel", "frequency", "damping".
    void Read(Fields& fields) override;

    /// In the node's space.
    float radius() const { return mRadius; }
    /// Follows the ground speed; in the air it stays as it was.
    float rpm() const { return mRpm; }

    /// In newton metres, like the brake's.
    float motorTorque() const { return mMotorTorque; }
    void setMotorTorque(float torque) { mMotorTorque = torque; }
    float brakeTorque() const { return mBrakeTorque; }
    void setBrakeTorque(float torque) { mBrakeTorque = torque; }

    /// As of the last physics step.
    std::optional<WheelHit> groundHit() const { return grounded() ? std::optional(mHit) : std::nullopt; }
    bool grounded() const { return static_cast<bool>(mHit.collider); }

private:
    friend class Physics::Motion;

    void OnActivate() override { TellBody(); }
    void OnDeactivate() override { TellBody(); }
    void TellBody();

    void FeelGround(const Physics::Motion& body);
    /// `share` is the part of the body's mass that this wheel carries.
    void Push(Physics::Motion& body, float share) const;
    Vec3 SpringAcceleration(const Vec3& velocity) const;
    Vec3 TyreForce(const Vec3& velocity, float mass, float share) const;
    void StopAtFullTravel(Physics::Motion& body) const;
    float worldRadius() const;

    float mRadius = 0.33f;
    /// How far the wheel can move up or down, in metres.
    float mTravel = 0.15f;
    /// The spring's swings a second, and its damping as a share of the least that stops all swinging.
    float mFrequency = 2.2f;
    float mDamping = 1;

    float mMotorTorque = 0;
    float mBrakeTorque = 0;
    float mRpm = 0;
    WheelHit mHit;
    /// Along the ground, where the wheel rolls to.
    Vec3 mHeading = kForward;
    float mCompression = 0;
};

}  // namespace rumble
