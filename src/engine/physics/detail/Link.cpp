#include "engine/physics/detail/Link.h"

#include "engine/physics/RagdollJoint.h"
#include "engine/physics/detail/Motion.h"

namespace rumble::Physics {
namespace {

/// The joint as seen from a body's centre of mass. Bullet twists about the frame's x.
btTransform FrameIn(const Motion& body, const Motion& bone, const Quat& boneInBody, const Vec3& axis) {
    return btTransform(ToBullet(boneInBody * TurnBetween(kRight, axis)),
                       body.rigid().getWorldTransform().invXform(bone.pose().getOrigin()));
}

}  // namespace

Link::Link(const RagdollJoint& joint, Motion& bone, Motion& parent)
    : mParent(parent),
      mConstraint(parent.rigid(), bone.rigid(), FrameIn(parent, bone, joint.mRest, joint.mAxis),
                  FrameIn(bone, bone, kUnrotated, joint.mAxis)) {
    mConstraint.setLimit(btRadians(joint.mSwing), btRadians(joint.mSwing), btRadians(joint.mTwist));
}

Motion* Link::parent() const { return mParent && mParent->simulated() ? mParent.get() : nullptr; }

}  // namespace rumble::Physics
