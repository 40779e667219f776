#pragma once

#include "engine/physics/detail/Notice.h"
#include "engine/physics/detail/Volume.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <map>

namespace rumble::Physics {

/// Which volumes touch, from step to step.
class Touches {
public:
    void BeginStep();
    /// Finds what a body touches, and wakes it.
    void FindAround(Motion& body);
    /// Forgets the pairs that have parted, and gives a notice for each two bodies that did not touch before.
    std::vector<Notice> EndStep();

    /// The contact points of this step, for the solver.
    std::vector<btPersistentManifold*>& manifolds() { return mManifolds; }

private:
    using Ids = std::pair<int, int>;

    struct Pair {
        Pair(Volume& first, Volume& second);

        /// Whether both still exist and neither can have moved.
        bool asleep() const;
        /// The same for all pairs between two bodies, or between a trigger and a body.
        Ids parties() const;
        void FindContactPoints();
        Notice MakeNotice() const;

        Ref<Volume> first;
        Ref<Volume> second;
        btPersistentManifold manifold;
        int64_t lastStep = 0;
        bool touching = false;
    };

    void Examine(Volume& one, Volume& other);

    std::map<Ids, Pair> mPairs;
    std::vector<btPersistentManifold*> mManifolds;
    /// Sorted.
    std::vector<Ids> mTouchingParties;
    int64_t mStep = 0;
};

}  // namespace rumble::Physics
