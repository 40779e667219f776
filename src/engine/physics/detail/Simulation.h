#pragma once

#include "engine/physics/detail/Motion.h"
#include "engine/physics/detail/Touches.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace rumble::Physics {

/// Steps the bodies that are awake, with Bullet's contact points and solver. Bullet's own world is not used:
/// it walks every object in every step, and a level is mostly colliders that nothing is near.
class Simulation {
public:
    static Simulation& Current();

    void Enlist(Motion& body) { mAwake.emplace_back(body); }

    void Step();
    /// Puts the nodes of the bodies that are awake between their last two poses.
    void Show(float blend);

private:
    /// Also visits those that wake meanwhile.
    template <class Visitor>
    void ForEachAwake(Visitor visit);

    std::vector<Notice> FindTouches();
    void Solve();
    void WriteNodes(float blend);

    std::vector<Ref<Motion>> mAwake;
    Touches mTouches;
    btSequentialImpulseConstraintSolver mSolver;
    std::vector<btTypedConstraint*> mConstraints;
};

}  // namespace rumble::Physics
