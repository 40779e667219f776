/*
 * Keeps a collider's volume in step with its node. The volume exists only while the collider is
 * live: a change of shape, trigger flag, activity or tree replaces it whole, while a move merely
 * marks it. Subclasses fit their shapes to mesh points gathered here.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/Motion.h"
#include "engine/physics/detail/Space.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MeshSource.h"

namespace rumble {

using namespace Physics;

namespace {

void GatherMeshPoints(const Node& node, const Mat4& matrix, std::vector<Vec3>& points) {
    if (const auto* mesh = node.Find<MeshSource>()) {
        for (const Vec3& point : mesh->MeshPoints()) points.emplace_back(matrix * Vec4(point, 1));
    }
    for (const Node& child : node.children()) {
        // The matrix starts as identity and takes in only the children's transforms, so the points
        // leave out the first node's own scale, which MakeShape applies.
        if (child.active()) GatherMeshPoints(child, matrix * child.local().matrix(), points);
    }
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Read(Fields& fields) {
    fields("trigger", mTrigger);
    // The material is copied, so later changes to the loaded one do not reach this collider.
    if (std::shared_ptr<PhysicsMaterial> material; fields("material", material)) mMaterial = *material;
}

void Collider::setTrigger(bool trigger) {
    if (std::exchange(mTrigger, trigger) != trigger) Rebuild();
}

RigidBody* Collider::body() const {
    const Motion* motion = Motion::Above(node());
    return motion ? &motion->body() : nullptr;
}

Bounds Collider::bounds() const {
    if (!mVolume) return {};
    // A move only marks the volume, so its extent may be stale until the refresh.
    Space::Current().Refresh();
    return {FromBullet(mVolume->extent().min), FromBullet(mVolume->extent().max)};
}

std::vector<Vec3> Collider::PointsToFit() const {
    std::vector<Vec3> points;
    GatherMeshPoints(node(), Mat4(1), points);
    return points;
}

Bounds Collider::BoundsToFit() const {
    Bounds bounds;
    for (const Vec3& point : PointsToFit()) bounds.Enclose(point);
    // Without mesh points the bounds run from -0.5 to 0.5 on each axis.
    return bounds.empty() ? Bounds{-kOne / 2.0f, kOne / 2.0f} : bounds;
}

void Collider::Rebuild() {
    mVolume.reset();
    if (live()) mVolume = std::make_unique<Volume>(*this);
}

void Collider::OnMoved() {
    if (mVolume) mVolume->MarkMoved();
}

}  // namespace rumble
