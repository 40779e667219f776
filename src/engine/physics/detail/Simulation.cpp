/*
 * Runs a fixed step over the bodies that are awake: takes in what changed on nodes and colliders,
 * finds contacts, lets the solver settle them, then writes the new poses to the nodes. FindTouches
 * leaves contacts and constraints in members that Solve reads, so it must come first within a
 * step. Show writes the nodes again at a blend, without simulating.
 */
#include "engine/physics/detail/Simulation.h"

#include "engine/core/Run.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/detail/Space.h"

namespace rumble::Physics {
namespace {

PerRun<Simulation> sSimulation;

btContactSolverInfo SolverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = Clock::kPhysicsStep;
    // However shallow, an overlap is undone by moving and not by speed, so that nothing bounces out of the road.
    settings.m_splitImpulsePenetrationThreshold = 0;
    return settings;
}

}  // namespace

Simulation& Simulation::Current() { return *sSimulation; }

template <class Visitor>
void Simulation::ForEachAwake(Visitor visit) {
    // Goes by index and reads the size anew each time, since a visit may append to the list and so
    // invalidate iterators.
    for (size_t index = 0; index < mAwake.size(); ++index) {
        if (Motion* body = mAwake[index].get(); body && body->simulated()) visit(*body);
    }
}

void Simulation::Step() {
    ForEachAwake([](Motion& body) { body.AbsorbNode(); });
    Space::Current().Refresh();
    ForEachAwake([](Motion& body) { body.Balance(); });

    const std::vector<Notice> notices = FindTouches();
    ForEachAwake([](Motion& body) { body.Accelerate(); });
    Solve();
    ForEachAwake([](Motion& body) { body.Advance(); });

    WriteNodes(1);
    ForEachAwake([](Motion& body) { body.FeelGround(); });
    std::erase_if(mAwake, [](const Ref<Motion>& body) { return !body || body->TrySleep(); });
    // Notices go out last, when the nodes are written and the sleepers are off the list.
    for (const Notice& notice : notices) notice.Deliver();
}

void Simulation::Show(float blend) {
    ForEachAwake([](Motion& body) { body.AbsorbNode(); });
    WriteNodes(blend);
}

std::vector<Notice> Simulation::FindTouches() {
    mTouches.BeginStep();
    mConstraints.clear();
    ForEachAwake([this](Motion& body) {
        // Balanced again, since a body that wakes during this walk missed the pass in Step.
        body.Balance();
        mTouches.FindAround(body);
        if (Link* link = body.link()) {
            body.ShareRestWith(*link->parent());
            mConstraints.push_back(&link->constraint());
        }
    });
    return mTouches.EndStep();
}

void Simulation::Solve() {
    std::vector<btPersistentManifold*>& manifolds = mTouches.manifolds();
    if (manifolds.empty() && mConstraints.empty()) return;
    std::vector<btCollisionObject*> bodies;
    ForEachAwake([&](Motion& body) { bodies.push_back(&body.rigid()); });
    mSolver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                       static_cast<int>(manifolds.size()), mConstraints.data(), static_cast<int>(mConstraints.size()),
                       SolverSettings(), nullptr, nullptr);
}

void Simulation::WriteNodes(float blend) {
    // Parents go first, since writing a node carries those below it along.
    std::erase_if(mAwake, [](const Ref<Motion>& body) { return !body; });
    // The key reads through each reference, so entries whose body is gone are dropped first. Ids
    // break ties to keep the order repeatable: depth 0 with id 9 comes first, then depth 1 with id
    // 3, then depth 1 with id 7.
    std::ranges::sort(mAwake, {}, [](const Ref<Motion>& body) { return std::pair(body->depth(), body->id()); });
    ForEachAwake([blend](Motion& body) { body.Show(blend); });
}

}  // namespace rumble::Physics
