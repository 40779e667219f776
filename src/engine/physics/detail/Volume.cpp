/*
 * Keeps a collider's shape, pose and extent in step with its node. MarkMoved queues the volume
 * with Space, whose Refresh calls back here; the first such call also binds it to a body and files
 * it. A volume of a simulated body takes its pose from the body, any other from its node.
 */
#include "engine/physics/detail/Volume.h"

#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/Motion.h"
#include "engine/physics/detail/Space.h"
#include "engine/scene/Node.h"

namespace rumble::Physics {
namespace {

constexpr float kScaleTolerance = 1e-4f;
constexpr btScalar kNeighbourMetres = 0.05;

}  // namespace

Volume::Volume(Collider& collider)
    : mCollider(collider),
      mId(Space::Current().NextId()),
      mLayerBit(Layers::MaskOf(collider.node().layer())),
      mLayersMet(LayersMetBy(collider.node().layer())) {
    MarkMoved();
}

Volume::~Volume() {
    // Before its first Refresh a volume is neither filed nor attached to a body, so there is
    // nothing to undo.
    if (!mPlaced) return;
    Space::Current().Remove(*this);
    WakeNeighbours();
    if (mMover) mMover->Detach(*this);
}

void Volume::MarkMoved() {
    // The flag keeps a volume from being queued twice before the next Refresh clears it.
    if (!std::exchange(mMoved, true)) Space::Current().NoteMoved(*this);
}

void Volume::Refresh() {
    const Node& node = mCollider.node();
    mMoved = false;
    if (!mPlaced) Bind();
    // Binding comes before this, since Reshape tells the body that its parts changed. Scale
    // changes within the tolerance keep the old shape.
    if (const Vec3 scale = node.worldScale(); !mPlaced || LargestOf(scale - mScale) > kScaleTolerance) Reshape(scale);

    if (mMover) {
        // By way of the body, so that the simulation never sees a node's single precision.
        mMover->AbsorbNode();
        mInBody = NodeInBody() * mShape.offset;
        mAnchor.setWorldTransform(mMover->shownPose() * mInBody);
    } else {
        // Runs while the extent is still the old one, so that bodies resting against the place it
        // leaves wake up.
        if (mPlaced) WakeNeighbours();
        mAnchor.setWorldTransform(ToBullet(node.position(), node.rotation()) * mShape.offset);
    }

    const Extent before = std::exchange(mExtent, solid().extent());
    Space::Current().Place(*this, std::exchange(mPlaced, true) ? &before : nullptr);
}

int Volume::ownerId() const { return mOwner ? mOwner->id() : mId; }

const btCollisionObject& Volume::object() const { return mMover ? mMover->rigid() : mAnchor; }

void Volume::Bind() {
    mOwner = Motion::Above(mCollider.node());
    // The owner is kept even when it is not simulated, since ownerId still groups volumes by it.
    mMover = mOwner && mOwner->simulated() ? mOwner : nullptr;
    if (mMover) mMover->Attach(*this);
}

void Volume::Reshape(const Vec3& scale) {
    mScale = scale;
    mShape = mCollider.MakeShape(scale);
    const Extent own = Solid{*mShape.convex, btTransform::getIdentity()}.extent();
    const btVector3 size = own.max - own.min;
    // Half the shortest side of the unrotated extent: a box of 2 by 4 by 1 gives 0.5.
    mInnerRadius = size[size.minAxis()] / 2;
    if (mMover) mMover->MarkPartsChanged();
}

btTransform Volume::NodeInBody() const {
    const Node& top = mMover->node();
    Vec3 position = kZero;
    Quat rotation = kUnrotated;
    for (const Node* node = &mCollider.node(); node != &top; node = node->parent()) {
        const Placement& local = node->local();
        // Climbs from the collider to the body, taking the point into each parent's frame. At x =
        // 1 below a node at x = 3 with scale 2, it becomes 1, then 3 + 2 * 1 = 5; a body scale of
        // 2 makes that 10 in the end. A collider on the body's own node skips the loop and gets
        // the identity.
        position = local.position + local.rotation * (local.scale * position);
        rotation = local.rotation * rotation;
    }
    return ToBullet(position * top.worldScale(), rotation);
}

void Volume::WakeNeighbours() const {
    if (trigger()) return;
    Space::Current().ForEachNear(mExtent.Grown(kNeighbourMetres), [](const Volume& other) {
        if (other.mMover) other.mMover->Disturb();
    });
}

}  // namespace rumble::Physics
