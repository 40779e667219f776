#pragma once

#include "engine/core/math/Random.h"
#include "engine/render/assets/Mesh.h"

namespace rumble {

/// Picks points evenly over a mesh's triangles.
class SurfaceSampler {
public:
    explicit SurfaceSampler(const Geometry& geometry);

    Vec3 Pick(RandomSource& random) const;

private:
    struct Triangle {
        Vec3 corner;
        Vec3 firstEdge;
        Vec3 secondEdge;
        /// Its own and that of all before it.
        float areaSoFar;
    };

    std::vector<Triangle> mTriangles;
};

}  // namespace rumble
