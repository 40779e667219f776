/*
 * Makes a box of the given size, or one that fits the meshes when no size is set; half extents are
 * taken after scaling.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/Shape.h"
#include "engine/scene/Fields.h"

namespace rumble {

using namespace Physics;

void BoxCollider::Read(Fields& fields) {
    Collider::Read(fields);
    fields("center", mCenter);
    fields("size", mSize);
}

void BoxCollider::Resize(const Vec3& center, const Vec3& size) {
    mCenter = center;
    mSize = size;
    Rebuild();
}

Shape BoxCollider::MakeShape(const Vec3& scale) const {
    if (mSize) return Shape::Box(mCenter * scale, *mSize * scale / 2.0f);
    const Bounds fit = BoundsToFit();
    // The centre is now an offset from the middle of the fitted bounds.
    return Shape::Box((mCenter + fit.center()) * scale, fit.size() * scale / 2.0f);
}

}  // namespace rumble
