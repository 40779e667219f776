/*
 * Keeps a record for each pair of volumes that come near each other, and carries it from step to
 * step so that contact points and the touching state persist. A step runs BeginStep, then
 * FindAround for each awake body, then EndStep, which drops stale pairs and compares the touching
 * parties with those of the step before. The manifolds handed to the solver belong to the pairs,
 * so they must be used before a later EndStep erases those.
 */
#include "engine/physics/detail/Touches.h"

#include "engine/physics/detail/Motion.h"
#include "engine/physics/detail/Space.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

namespace rumble::Physics {
namespace {

/// Solids nearer than this count as touching, so that a resting contact does not come and go.
constexpr btScalar kContactMetres = 0.02;

/// Two boxes give all their points at once; other shapes give one a step, which the manifold gathers.
void Collide(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second, btManifoldResult& result) {
    const btBoxShape* firstBox = AsBox(*first.getCollisionShape());
    const btBoxShape* secondBox = AsBox(*second.getCollisionShape());
    if (firstBox && secondBox) {
        btBoxBoxDetector::ClosestPointInput poses;
        poses.m_transformA = first.getWorldTransform();
        poses.m_transformB = second.getWorldTransform();
        btBoxBoxDetector(firstBox, secondBox).getClosestPoints(poses, result, nullptr);
    } else {
        btGjkEpaPenetrationDepthSolver depthSolver;
        // Given a manifold, the algorithm writes into it and does not own it, so the points
        // outlive this temporary and no dispatcher is needed.
        btConvexConvexAlgorithm(result.getPersistentManifold(), {}, &first, &second, &depthSolver, 0, 0)
            .processCollision(&first, &second, {}, &result);
    }
}

bool Awake(const Volume& volume) { return volume.mover() && volume.mover()->awake(); }

void ApplyMaterials(btPersistentManifold& manifold, const PhysicsMaterial& one, const PhysicsMaterial& other) {
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        btManifoldPoint& point = manifold.getContactPoint(index);
        // The slipperier and the bouncier side win: friction 0.4 against 0.9 gives 0.4, bounce 0
        // against 0.5 gives 0.5.
        point.m_combinedFriction = std::min(one.friction, other.friction);
        point.m_combinedRestitution = std::max(one.bounce, other.bounce);
    }
}

}  // namespace

void Touches::BeginStep() {
    ++mStep;
    mManifolds.clear();
}

void Touches::FindAround(Motion& body) {
    for (Volume* own : body.volumes()) {
        // The extent is grown by the contact distance, so that solids with a small gap between
        // them are examined too.
        Space::Current().ForEachNear(own->extent().Grown(kContactMetres), [&](Volume& other) {
            if (other.mover() == &body || !other.IsOn(own->layersMet())) return;
            if (!own->trigger() || !other.trigger()) Examine(*own, other);
        });
    }
}

void Touches::Examine(Volume& one, Volume& other) {
    // A trigger goes first, otherwise the lower id, so that a pair has one key whichever side
    // finds it. Solids 5 and 9 give {5, 9}; if 9 is a trigger, they give {9, 5}.
    const bool inOrder = one.trigger() || (!other.trigger() && one.id() < other.id());
    Volume& first = inOrder ? one : other;
    Volume& second = inOrder ? other : one;
    Pair& pair = mPairs.try_emplace({first.id(), second.id()}, first, second).first->second;
    // Two awake bodies both find their shared pair, and the second find stops here, so its
    // manifold reaches the solver once. Steps count from 1, so a new pair with 0 is never taken
    // for done.
    if (std::exchange(pair.lastStep, mStep) == mStep) return;
    if (first.trigger()) {
        // A trigger needs just a yes or no. Its pair gets no contact points and never reaches the
        // solver.
        pair.touching = Overlap(first.solid(), second.solid());
        return;
    }
    pair.FindContactPoints();
    pair.touching = pair.manifold.getNumContacts() > 0;
    if (!pair.touching) return;
    ApplyMaterials(pair.manifold, first.collider().material(), second.collider().material());
    mManifolds.push_back(&pair.manifold);
    if (other.mover()) one.mover()->ShareRestWith(*other.mover());
}

std::vector<Notice> Touches::EndStep() {
    // Nobody visits a pair whose sides are both at rest, so it goes unexamined without having
    // parted. Dropping it would give a second notice for the same touch on waking.
    std::erase_if(mPairs,
                  [this](const auto& entry) { return entry.second.lastStep != mStep && !entry.second.asleep(); });

    const std::vector<Ids> before = std::exchange(mTouchingParties, {});
    std::vector<Notice> notices;
    for (const auto& [ids, pair] : mPairs) {
        if (!pair.touching) continue;
        const Ids parties = pair.parties();
        // Inserting at the lower bound keeps the list sorted, which the binary search needs in the
        // next step. If volumes 3 and 4 of body 2 both touch a lone volume 8, both pairs give {2,
        // 8}, and one notice results.
        const auto place = std::ranges::lower_bound(mTouchingParties, parties);
        if (place != mTouchingParties.end() && *place == parties) continue;
        mTouchingParties.insert(place, parties);
        if (!std::ranges::binary_search(before, parties)) notices.push_back(pair.MakeNotice());
    }
    return notices;
}

Touches::Pair::Pair(Volume& first, Volume& second)
    : first(first), second(second), manifold(&first.object(), &second.object(), 0, kContactMetres, BT_LARGE_FLOAT) {}

bool Touches::Pair::asleep() const { return first && second && !Awake(*first) && !Awake(*second); }

Touches::Ids Touches::Pair::parties() const {
    if (first->trigger()) return {first->id(), second->ownerId()};
    return std::minmax({first->ownerId(), second->ownerId()});
}

void Touches::Pair::FindContactPoints() {
    // The wrappers refer to these shapes and poses without copying them, so both solids must stay
    // alive until the points are refreshed.
    const Solid one = first->solid();
    const Solid other = second->solid();
    const btCollisionObjectWrapper wrappedOne(nullptr, &one.shape, &first->object(), one.pose, -1, -1);
    const btCollisionObjectWrapper wrappedOther(nullptr, &other.shape, &second->object(), other.pose, -1, -1);
    btManifoldResult result(&wrappedOne, &wrappedOther);
    result.setPersistentManifold(&manifold);
    Collide(wrappedOne, wrappedOther, result);
    // Measures the kept points again at the present poses and drops those that have come apart
    // beyond the contact distance.
    result.refreshContactPoints();
}

Notice Touches::Pair::MakeNotice() const {
    Notice notice{Notice::Side(first->collider()), Notice::Side(second->collider())};
    // For a trigger there are no points, so the notice keeps its default point and normal.
    if (manifold.getNumContacts() > 0) {
        const btManifoldPoint& point = manifold.getContactPoint(0);
        notice.point = FromBullet(point.getPositionWorldOnB());
        notice.normal = FromBullet(point.m_normalWorldOnB);
    }
    return notice;
}

}  // namespace rumble::Physics
