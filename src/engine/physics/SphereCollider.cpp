/*
 * Makes a sphere from a centre and radius, or from half the largest scaled side of the fitted
 * bounds.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/detail/Shape.h"
#include "engine/scene/Fields.h"

namespace rumble {

using namespace Physics;

void SphereCollider::Read(Fields& fields) {
    Collider::Read(fields);
    fields("center", mCenter);
    fields("radius", mRadius);
}

Shape SphereCollider::MakeShape(const Vec3& scale) const {
    // A sphere cannot stretch, so the largest scale counts: radius 0.5 at scale (1, 3, 1) becomes
    // 1.5.
    if (mRadius) return Shape::Sphere(mCenter * scale, *mRadius * LargestOf(scale));
    const Bounds fit = BoundsToFit();
    return Shape::Sphere((mCenter + fit.center()) * scale, LargestOf(fit.size() * scale) / 2);
}

}  // namespace rumble
