#pragma once

#include "engine/core/Ref.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

namespace rumble {

class RagdollJoint;

namespace Physics {

class Motion;

/// A ragdoll joint between two bodies that are both simulated.
class Link {
public:
    Link(const RagdollJoint& joint, Motion& bone, Motion& parent);

    /// Null once the parent is gone or no longer simulated.
    Motion* parent() const;
    btTypedConstraint& constraint() { return mConstraint; }

private:
    Ref<Motion> mParent;
    btConeTwistConstraint mConstraint;
};

}  // namespace Physics
}  // namespace rumble
