/*
 * Builds meshes from a built-in quad or from a node of a model, and keeps what is derived from
 * their geometry in step with it. Mesh::Named looks in a map first and builds only what it lacks.
 * Every mesh passes through setGeometry, which checks the lists, then finds the bounds, then cuts
 * the stretches that depend on them. Bones are set by the constructor alone.
 */
#include "engine/render/assets/Mesh.h"

#include "engine/core/Format.h"
#include "engine/core/files/Resources.h"
#include "engine/scene/GltfFile.h"

namespace rumble {
namespace {

PerRun<std::map<std::string, std::shared_ptr<Mesh>, std::less<>>> sNamed;

/// Long enough that a stretch is worth a draw of its own, short enough that a camera leaves out much of what it misses.
constexpr float kStretchMetres = 10;

Geometry Quad() {
    return {.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
            .indices = {0, 1, 2, 0, 2, 3},
            .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
            .normals = std::vector(4, -kForward)};
}

std::vector<Mesh::Bone> BonesOf(const GltfFile& file, const GltfFile::Entry& node) {
    // The bones keep the order of the skin's joints, because glTF vertices refer to a joint by its
    // place in that list.
    if (node.skin == GltfFile::kNone) return {};
    const GltfFile::Skin& skin = file.skins[node.skin];
    std::vector<Mesh::Bone> bones;
    bones.reserve(skin.joints.size());
    for (size_t bone = 0; bone < skin.joints.size(); ++bone)
        bones.push_back({file.nodes[skin.joints[bone]].name, skin.inverseBinds[bone]});
    return bones;
}

std::shared_ptr<Mesh> FromModel(std::string_view name) {
    const std::vector<std::string_view> halves = Split(name, "#");
    const auto file = Resources::Load<GltfFile>(halves.front());
    for (const GltfFile::Entry& node : file->nodes) {
        // A node without a surface is passed over even if its name matches, and the first match
        // that has one is taken.
        if (node.name != halves.back() || node.surface == GltfFile::kNone) continue;
        const GltfFile::Surface& from = file->surfaces[node.surface];
        return std::make_shared<Mesh>(
            Geometry{from.positions, from.indices, from.colors, from.uvs, from.normals, from.joints, from.weights},
            BonesOf(*file, node));
    }
    throw Error("there is no mesh \"{}\"", name);
}

void Check(const Geometry& geometry) {
    const size_t count = geometry.positions.size();
    for (const size_t size : {geometry.colors.size(), geometry.uvs.size(), geometry.normals.size(),
                              geometry.joints.size(), geometry.weights.size()}) {
        if (size != 0 && size != count) throw Error("a mesh of {} vertices has an attribute for {}", count, size);
    }
    // The test for empty comes first, as std::ranges::max needs at least one element. With 4
    // vertices, the indices may be 0 to 3.
    if (!geometry.indices.empty() && std::ranges::max(geometry.indices) >= count)
        throw Error("a triangle uses a vertex that its mesh lacks");
}

/// Cuts the triangles, in their order, wherever the next would take a stretch wider or longer than `kStretchMetres`.
/// The order is the one that the triangles are drawn in, so that leaving stretches out changes nothing else.
std::vector<Mesh::Stretch> StretchesOf(const Geometry& geometry, const Bounds& whole) {
    const auto fits = [](const Bounds& bounds) {
        return bounds.size().x <= kStretchMetres && bounds.size().z <= kStretchMetres;
    };
    const int indexCount = static_cast<int>(geometry.indices.size());
    if (fits(whole)) return {{whole, 0, indexCount}};
    std::vector<Mesh::Stretch> stretches;
    // One or two indices left over at the end make no triangle and are not included.
    for (int first = 0; first + 3 <= indexCount; first += 3) {
        Bounds triangle;
        for (int corner = 0; corner < 3; ++corner)
            triangle.Enclose(geometry.positions[geometry.indices[first + corner]]);
        Bounds grown = triangle;
        if (!stretches.empty()) grown.Enclose(stretches.back().bounds);
        // Triangles that span 0 to 4, 4 to 9 and 9 to 12 m along z give two stretches: 0 to 9 with
        // 6 indices, then 9 to 12 from index 6 with 3. A triangle too large by itself still gets
        // its own stretch, so none is lost. Height does not count.
        if (stretches.empty() || !fits(grown))
            stretches.push_back({triangle, first, 3});
        else
            stretches.back() = {grown, stretches.back().firstIndex, stretches.back().indexCount + 3};
    }
    return stretches;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Named(std::string_view name) {
    // Callers of the same name get the same mesh, so setting its geometry changes it for all of
    // them.
    if (const auto known = sNamed->find(name); known != sNamed->end()) return known->second;
    const std::shared_ptr<Mesh> mesh = name == "quad" ? std::make_shared<Mesh>(Quad()) : FromModel(name);
    return (*sNamed)[std::string(name)] = mesh;
}

Mesh::Mesh(Geometry geometry, std::vector<Bone> bones) : mBones(std::move(bones)) { setGeometry(std::move(geometry)); }

void Mesh::setGeometry(Geometry geometry) {
    // Comes before any member changes, so a geometry that is refused leaves the mesh as it was.
    Check(geometry);
    mGeometry = std::move(geometry);
    // Enclosing only ever grows the bounds, so the old ones must go first.
    mBounds = {};
    for (const Vec3& position : mGeometry.positions) mBounds.Enclose(position);
    mStretches = StretchesOf(mGeometry, mBounds);
    ++mRevision;
}

}  // namespace rumble
