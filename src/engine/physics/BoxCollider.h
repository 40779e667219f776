#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace rumble {

class BoxCollider final : public Collider {
public:
    /// "center", "size".
    void Read(Fields& fields) override;
    /// In the node's space.
    void Resize(const Vec3& center, const Vec3& size);

private:
    Physics::Shape MakeShape(const Vec3& scale) const override;

    Vec3 mCenter{0};
    std::optional<Vec3> mSize;
};

}  // namespace rumble
