/*
 * Turns a model's tree of nodes into JSON, recursively from the file's roots. A node with a
 * surface gets a renderer whose mesh is written as "path#node", the form that Mesh::Named takes
 * apart.
 */
#include "engine/render/assets/ModelImporter.h"

#include "engine/core/JsonDocument.h"
#include "engine/core/files/Resources.h"
#include "engine/scene/GltfFile.h"

namespace rumble {
namespace {

Json ListOf(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }

Json DescribeNode(const GltfFile& file, const GltfFile::Entry& entry, std::string_view path) {
    Json node{{"name", entry.name},
              {"position", ListOf(entry.local.position)},
              {"rotation", ListOf(ToEuler(entry.local.rotation))},
              {"scale", ListOf(entry.local.scale)}};
    // The skin alone decides the kind of renderer; the far mesh below goes under the same key.
    const char* renderer = entry.skin == GltfFile::kNone ? "MeshRenderer" : "SkinnedMeshRenderer";
    if (entry.surface != GltfFile::kNone) {
        node[renderer] = {{"mesh", fmt::format("{}#{}", path, entry.name)},
                          {"material", "Materials/" + file.surfaces[entry.surface].material}};
    }
    for (const int index : entry.children) {
        const GltfFile::Entry& child = file.nodes[index];
        // Under "wheel", a child "wheel.far" becomes the renderer's far mesh. It is not descended
        // into, so its own children do not appear.
        if (child.name == entry.name + ".far") {
            node[renderer]["farMesh"] = fmt::format("{}#{}", path, child.name);
        } else {
            node["children"].push_back(DescribeNode(file, child, path));
        }
    }
    return node;
}

}  // namespace

Json DescribeModel(std::string_view path) {
    const auto file = Resources::Load<GltfFile>(path);
    // Starts as an object so that a file without roots gives {} and not null.
    Json model = Json::object();
    for (const int root : file->roots) model["children"].push_back(DescribeNode(*file, file->nodes[root], path));
    return model;
}

}  // namespace rumble
