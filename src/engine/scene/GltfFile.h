#pragma once

#include "engine/core/files/Files.h"
#include "engine/core/math/Math.h"

#include <memory>
#include <vector>

namespace rumble {

/// A ".glb" file, checked and converted to our space. Only the engine reads it; the game sees templates.
struct GltfFile {
    static constexpr std::string_view kExtension = ".glb";
    static constexpr int kNone = -1;

    struct Entry {
        std::string name;
        Placement local;
        std::vector<int> children;
        int surface = kNone;
        int skin = kNone;
    };

    /// Triangles of one material. Every list of attributes is as long as `positions`, or empty.
    struct Surface {
        std::string material;
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
        std::vector<Color> colors;
        std::vector<Vec2> uvs;
        std::vector<Vec4> joints;
        std::vector<Vec4> weights;
        std::vector<uint32_t> indices;
    };

    struct Skin {
        /// Indices of `nodes`.
        std::vector<int> joints;
        std::vector<Mat4> inverseBinds;
    };

    /// Keys of one property of one node, to be blended linearly.
    struct Channel {
        enum class Property { translation, rotation, scale };

        int node = kNone;
        Property property = Property::translation;
        std::vector<float> seconds;
        /// x, y and z, and w for a rotation.
        std::vector<Vec4> values;
    };

    struct Clip {
        std::string name;
        std::vector<Channel> channels;
    };

    static std::shared_ptr<GltfFile> Load(const FilePath& path);

    std::vector<Entry> nodes;
    std::vector<int> roots;
    std::vector<Surface> surfaces;
    std::vector<Skin> skins;
    std::vector<Clip> clips;
};

}  // namespace rumble
