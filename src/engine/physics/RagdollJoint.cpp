/*
 * Reads the joint's limits and records the rest rotation from which they count.
 */
#include "engine/physics/RagdollJoint.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace rumble {

void RagdollJoint::Read(Fields& fields) {
    fields("axis", mAxis);
    fields("swing", mSwing);
    fields("twist", mTwist);

    // Now, before any animation has moved the bones.
    const RigidBody* above = node().parent() ? node().parent()->FindAbove<RigidBody>() : nullptr;
    // The search starts at the parent, so the bone's own body is never taken for the one above.
    if (!above) throw Error("there is no rigid body above to be joined to");
    mRest = glm::inverse(above->node().rotation()) * node().rotation();
}

}  // namespace rumble
