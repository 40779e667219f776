#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace rumble {

/// A sphere that the tips of spring bones stay out of.
struct SpringCollider {
    void Read(Fields& fields);

    float Radius = 0;
    Ref<Node> transform;
};

/// A bone that turns towards a simulated tip, which trails behind it and springs back.
class SpringBone {
public:
    /// Takes the present pose as the one to spring back to.
    void Init();
    /// One step, whatever the frame's length.
    void UpdateSpring(float dynamicRatio, const Vec3& gravity, float dragScale, float StiffnessScale,
                      std::span<const SpringCollider> colliders);
    void Read(Fields& fields);

    /// A child of the bone, at its tip.
    Ref<Node> FixTransform;
    Ref<Node> transform;
    float Stiffness = 1;
    float Radius = 0.05f;
    float Drag = 1;
    float DynamicRatio = 1;

private:
    Vec3 AtBoneLength(const Vec3& tip) const;
    Vec3 Outside(const SpringCollider& collider, const Vec3& tip) const;

    Quat mInitialLocalRotation = kUnrotated;
    Vec3 mInitialLocalRecover = kZero;
    Vec3 mCurrReferencePos = kZero;
    Vec3 mPrevReferencePos = kZero;
    float mInitialSpringLength = 0;
};

/// Makes a model's loose parts swing, after each frame's animation. A template gives the public fields by
/// their names, and the lists "colliders" and "bones"; a bone must come after its parent.
class SpringSkeleton final : public Component {
public:
    void Read(Fields& fields) override;

    /// In metres for each step.
    Vec3 Gravity{0, -0.0001f, 0};
    /// The strength of a wind that comes and goes.
    Vec3 RandomGravity = kZero;
    float RandomGravitySpeed = 1;
    float StiffnessScale = 0.01f;
    float DynamicRatio = 1;
    float DragScale = 0.4f;

private:
    void OnStart() override;
    void OnLateFrame() override;

    std::vector<SpringCollider> mSpringColliders;
    std::vector<SpringBone> mSpringBones;
};

}  // namespace rumble
