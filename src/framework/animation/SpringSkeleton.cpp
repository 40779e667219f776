/*
 * Simulates the tip of each bone as a point with inertia and turns the bone towards it. Each late
 * frame moves the tips by their velocity, drag, gravity, a gust and a pull towards the rest
 * direction, then restores the bone length and handles colliders. Bones run in list order, so a
 * child sees its parent's new pose.
 */
#include "framework/animation/SpringSkeleton.h"

#include "engine/core/time/Clock.h"
#include "engine/scene/Fields.h"

#include <glm/gtc/noise.hpp>

namespace rumble {

void SpringCollider::Read(Fields& fields) {
    fields("Radius", Radius);
    fields("transform", transform);
}

void SpringBone::Read(Fields& fields) {
    fields("FixTransform", FixTransform);
    fields("transform", transform);
    fields("Stiffness", Stiffness);
    fields("Radius", Radius);
    fields("Drag", Drag);
    fields("DynamicRatio", DynamicRatio);
}

void SpringBone::Init() {
    mInitialLocalRotation = transform->localRotation();
    mInitialLocalRecover = Normalized(FixTransform->localPosition());
    mInitialSpringLength = glm::distance(transform->position(), FixTransform->position());
    mCurrReferencePos = mPrevReferencePos = FixTransform->position();
}

void SpringBone::UpdateSpring(float dynamicRatio, const Vec3& gravity, float dragScale, float StiffnessScale,
                              std::span<const SpringCollider> colliders) {
    const float ratio = DynamicRatio * dynamicRatio;
    if (ratio <= 0) return;
    // Back to the starting pose first, so that the aim follows the parent's present turn and last
    // step's swing does not add up.
    transform->setLocalRotation(mInitialLocalRotation);
    const Quat rest = transform->rotation();
    const Vec3 aim = rest * mInitialLocalRecover;

    const Vec3 velocity = mCurrReferencePos - mPrevReferencePos;
    // With the default drag of 1 and scale of 0.4, a tip that moved 0.01 in the last step carries
    // on by 0.006.
    const Vec3 force = gravity - velocity * Drag * dragScale + aim * Stiffness * StiffnessScale;
    Vec3 tip = AtBoneLength(mCurrReferencePos + velocity + force);
    for (const SpringCollider& collider : colliders) tip = Outside(collider, tip);
    // The corrected tip is stored, so the next velocity includes what the bone length and
    // colliders did to it.
    mPrevReferencePos = std::exchange(mCurrReferencePos, tip);

    const Quat target = TurnBetween(aim, tip - transform->position()) * rest;
    // Interpolating the components shortens the quaternion, hence the normalising. Ratios above 1
    // count as 1.
    transform->setRotation(glm::normalize(glm::lerp(rest, target, Clamp01(ratio))));
}

Vec3 SpringBone::AtBoneLength(const Vec3& tip) const {
    return transform->position() + Normalized(tip - transform->position()) * mInitialSpringLength;
}

Vec3 SpringBone::Outside(const SpringCollider& collider, const Vec3& tip) const {
    const float reach = Radius + collider.Radius;
    const Vec3 centre = collider.transform->position();
    // Pushes the tip straight out to the sum of both radii, then restores the bone length.
    return LengthSquared(tip - centre) < reach * reach ? AtBoneLength(centre + Normalized(tip - centre) * reach) : tip;
}

void SpringSkeleton::Read(Fields& fields) {
    fields("Gravity", Gravity);
    fields("RandomGravity", RandomGravity);
    fields("RandomGravitySpeed", RandomGravitySpeed);
    fields("StiffnessScale", StiffnessScale);
    fields("DynamicRatio", DynamicRatio);
    fields("DragScale", DragScale);
    fields("colliders", mSpringColliders);
    fields("bones", mSpringBones);
}

void SpringSkeleton::OnStart() {
    for (SpringBone& bone : mSpringBones) bone.Init();
}

void SpringSkeleton::OnLateFrame() {
    // One value for all bones, so the wind takes them together.
    const float gust = glm::perlin(Vec2(Clock::time() * RandomGravitySpeed, 0)) / 2;
    for (SpringBone& bone : mSpringBones)
        bone.UpdateSpring(DynamicRatio, Gravity + RandomGravity * gust, DragScale, StiffnessScale, mSpringColliders);
}

}  // namespace rumble
