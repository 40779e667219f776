#pragma once

#include "engine/core/math/Math.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

#include <vector>

namespace rumble {

class RigidBody;

namespace Physics {
class Volume;
struct Shape;
}  // namespace Physics

/// A convex solid or trigger. It belongs to the nearest rigid body at or above its node; without one it is
/// static, and may still be moved. The resource "Collisions" says which layers meet.
///
/// One that is given no size fits the meshes at or below its node, or is a metre across if there are none.
class Collider : public Component {
public:
    static constexpr bool kActivatesFirst = true;

    Collider();
    ~Collider() override;

    /// "trigger", "material".
    void Read(Fields& fields) override;

    /// A trigger stops nothing; it only tells of the bodies that enter it.
    bool trigger() const { return mTrigger; }
    void setTrigger(bool trigger);

    const PhysicsMaterial& material() const { return mMaterial; }
    void setMaterial(const PhysicsMaterial& material) { mMaterial = material; }

    /// Null for a static collider.
    RigidBody* body() const;
    /// The box around it in the world; empty unless it is `live`.
    Bounds bounds() const;

protected:
    /// The vertices of the meshes at or below the node, in its space.
    std::vector<Vec3> PointsToFit() const;
    Bounds BoundsToFit() const;
    /// To be called when the shape's measures have changed.
    void Rebuild();

private:
    friend class RigidBody;
    friend class Physics::Volume;

    virtual Physics::Shape MakeShape(const Vec3& scale) const = 0;

    void OnActivate() override { Rebuild(); }
    void OnDeactivate() override { Rebuild(); }
    void OnMoved() override;
    void OnTreeChanged() override { Rebuild(); }

    std::unique_ptr<Physics::Volume> mVolume;
    PhysicsMaterial mMaterial;
    bool mTrigger = false;
};

}  // namespace rumble
