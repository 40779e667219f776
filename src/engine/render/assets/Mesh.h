#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace rumble {

/// Triangles, counter-clockwise as seen from their front. Every list of attributes is as long as `positions`, or empty.
struct Geometry {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    /// Under a lit material, alpha is how much the light counts: 0 glows.
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<Vec3> normals;
    std::vector<Vec4> joints;
    std::vector<Vec4> weights;
};

/// A shape that any number of renderers can share.
class Mesh final : public Object {
public:
    struct Bone {
        std::string name;
        Mat4 inverseBind{1};
    };
    /// Triangles in a row of the mesh's own order that lie within a few metres of each other across the ground.
    struct Stretch {
        Bounds bounds;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// "Models/Hats/crown#crown" is the mesh of a model's node. "quad" is a unit square in x and y, seen from -z.
    static std::shared_ptr<Mesh> Named(std::string_view name);

    explicit Mesh(Geometry geometry = {}, std::vector<Bone> bones = {});

    const Geometry& geometry() const { return mGeometry; }
    void setGeometry(Geometry geometry);
    const Bounds& bounds() const { return mBounds; }
    const std::vector<Bone>& bones() const { return mBones; }
    /// The whole mesh in turn, in one stretch unless it is long, so that a camera that sees a part of a long piece of
    /// road or scenery need be sent only that part.
    const std::vector<Stretch>& stretches() const { return mStretches; }
    /// Counts the changes of the geometry.
    int revision() const { return mRevision; }

private:
    Geometry mGeometry;
    std::vector<Bone> mBones;
    Bounds mBounds;
    std::vector<Stretch> mStretches;
    int mRevision = 0;
};

}  // namespace rumble
