#pragma once

#include "engine/core/math/Math.h"

#include <vector>

namespace rumble {

/// A component that shows a mesh, to which a collider can fit itself.
class MeshSource {
public:
    /// The mesh's vertices in its node's space.
    virtual std::vector<Vec3> MeshPoints() const = 0;

protected:
    ~MeshSource() = default;
};

}  // namespace rumble
