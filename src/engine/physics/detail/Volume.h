#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/Shape.h"
#include "engine/scene/Layers.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace rumble::Physics {

class Motion;

/// A live collider as the simulation and the queries see it. Its body, layer and kind never change: the collider
/// makes a new one instead. All but its identity is valid only after `Space::Refresh`.
class Volume final : public Object {
public:
    explicit Volume(Collider& collider);
    ~Volume() override;

    void MarkMoved();
    /// Catches up with the node.
    void Refresh();

    Collider& collider() const { return mCollider; }
    int id() const { return mId; }
    /// The same for all volumes of one rigid body.
    int ownerId() const;
    /// Null unless it belongs to a simulated body.
    Motion* mover() const { return mMover; }

    bool trigger() const { return mCollider.trigger(); }
    bool IsOn(LayerMask layers) const { return layers & mLayerBit; }
    LayerMask layersMet() const { return mLayersMet; }
    /// Whether it is solid, unmoved by contacts and on one of `layers`.
    bool IsGround(LayerMask layers) const { return IsOn(layers) && !mMover && !trigger(); }

    Solid solid() const { return {*mShape.convex, mAnchor.getWorldTransform()}; }
    Solid solidInBody() const { return {*mShape.convex, mInBody}; }
    const Extent& extent() const { return mExtent; }
    /// Half its least thickness.
    btScalar innerRadius() const { return mInnerRadius; }
    /// What the solver pushes when this is touched.
    const btCollisionObject& object() const;

private:
    void Bind();
    void Reshape(const Vec3& scale);
    btTransform NodeInBody() const;
    void WakeNeighbours() const;

    Collider& mCollider;
    const int mId;
    const LayerMask mLayerBit;
    const LayerMask mLayersMet;
    Motion* mOwner = nullptr;
    Motion* mMover = nullptr;

    Shape mShape;
    Vec3 mScale{1};
    btScalar mInnerRadius = 0;
    btTransform mInBody = btTransform::getIdentity();
    btCollisionObject mAnchor;
    Extent mExtent;
    bool mMoved = false;
    bool mPlaced = false;
};

}  // namespace rumble::Physics
