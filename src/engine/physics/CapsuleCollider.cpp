/*
 * Builds a capsule from two cap centres and a radius, or an upright one from the fitted bounds
 * when no radius is set.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/detail/Shape.h"
#include "engine/scene/Fields.h"

namespace rumble {

using namespace Physics;

void CapsuleCollider::Read(Fields& fields) {
    Collider::Read(fields);
    fields("from", mFrom);
    fields("to", mTo);
    fields("radius", mRadius);
}

Shape CapsuleCollider::MakeShape(const Vec3& scale) const {
    if (mRadius) return Shape::Capsule(mFrom * scale, mTo * scale, *mRadius * LargestOf(scale));
    const Bounds fit = BoundsToFit();
    const Vec3 half = glm::abs(fit.size() * scale) / 2.0f;
    const float radius = std::max(half.x, half.z);
    // Bounds of 1 × 3 × 1 give radius 0.5 and caps 1 above and below the middle; low, wide bounds
    // give a sphere.
    const Vec3 toCap = kUp * std::max(0.0f, half.y - radius);
    return Shape::Capsule(fit.center() * scale - toCap, fit.center() * scale + toCap, radius);
}

}  // namespace rumble
