#pragma once

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"

#include <functional>
#include <optional>

namespace rumble {

/// A corner of something that is built anew for each frame.
struct Vertex {
    /// In the world; for an overlay, in screen pixels.
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};
    /// For a shader of the caller's own, as `aExtra`.
    Vec4 extra{0, 0, 0, 0};
};

/// How a run of vertices is drawn. Only pointers are kept, so what they point to must last through the frame.
struct Brush {
    const Material* material = nullptr;
    /// Replaces the material's.
    const Texture* texture = nullptr;
    /// Replaces the renderer's.
    std::optional<int> sortOrder;
    /// Nothing is drawn outside the rectangle that this box, in the vertices' space, covers on the screen.
    std::optional<Bounds> clip;
};

/// Where a picture is taken from.
struct Viewpoint {
    Vec3 position{0, 0, 0};
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
};

/// All that one camera draws in one frame. It goes by sort order; within one, opaque things come first,
/// then blended ones from far to near. What a renderer adds with equal orders keeps its sequence.
/// A perspective camera bends and fogs everything, an orthographic one nothing.
class DrawList {
public:
    struct Item {
        Brush brush;
        float distance = 0;
        /// Without a mesh, the item is a range of `indices()`.
        const Mesh* mesh = nullptr;
        Mat4 matrix{1};
        std::span<const Mat4> bones;
        int firstIndex = 0;
        int indexCount = 0;
    };

    const Viewpoint& viewpoint() const { return mViewpoint; }
    /// From the camera to the middle of the renderer that is being asked.
    float distance() const { return mDistance; }
    /// How many pixels of the picture a length at a point of the world covers, across the camera's view.
    float PixelsCovered(const Vec3& point, float length) const;

    /// Four vertices each, in order round the edge. Calls in a row with equal brushes are drawn as one.
    void AddQuads(const Brush& brush, std::span<const Vertex> vertices);
    /// Three vertices each.
    void AddTriangles(const Brush& brush, std::span<const Vertex> vertices);
    /// Eight vertices each, in order round the edge of a convex shape.
    void AddOctagons(const Brush& brush, std::span<const Vertex> vertices);
    /// Sixteen vertices each: eight round the edge of a convex shape, then eight round its hole, each on the same
    /// sides as the one of the edge in its place. The hole may shrink to one point within the shape.
    void AddRings(const Brush& brush, std::span<const Vertex> vertices);
    /// Of a long mesh that does not follow bones, only the stretches that the camera may see.
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, std::span<const Mat4> bones = {});

    // For the code that draws.
    /// Whether anything within a box of the world may show.
    using Sight = std::function<bool(const Bounds&)>;
    /// `viewProjection` and `pixelsHigh` are the camera's, for `PixelsCovered`, and `sees` its test for `AddMesh`.
    void Reset(const Viewpoint& viewpoint, const Mat4& viewProjection = Mat4(1), float pixelsHigh = 2, Sight sees = {});
    void BeginRenderer(int sortOrder, float distance);
    void Sort();
    const std::vector<Item>& items() const { return mItems; }
    const std::vector<Vertex>& vertices() const { return mVertices; }
    const std::vector<uint32_t>& indices() const { return mIndices; }

private:
    enum class Shape { fan, ring };
    void AddPolygons(Brush brush, std::span<const Vertex> vertices, int corners, Shape shape = Shape::fan);

    Viewpoint mViewpoint;
    Mat4 mViewProjection{1};
    float mPixelsHigh = 2;
    Sight mSees;
    int mSortOrder = 0;
    float mDistance = 0;
    std::vector<Item> mItems;
    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
};

}  // namespace rumble
