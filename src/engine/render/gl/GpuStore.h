#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlName.h"

#include <unordered_map>

namespace rumble {

/// The graphics card's copies of textures and meshes: made when first bound, dropped after their originals.
class GpuStore {
public:
    GpuStore();

    /// Colours are multiplied by their opacity on the way, so that filtering leaves no halo.
    void Bind(const Texture& texture);
    void Bind(const Mesh& mesh);
    /// Makes it what is drawn into, with a depth buffer.
    GLuint BindTarget(const RenderTexture& texture);

    /// Takes a list's loose vertices, for `BindStream`.
    void Stream(const DrawList& list);
    void BindStream() const { glBindVertexArray(mStream.layout); }

    void DropDead();

private:
    struct Target {
        GlFramebuffer framebuffer;
        GlRenderbuffer depth;
    };

    struct TextureCopy {
        Lifetime original;
        GlTexture name;
        std::optional<Texture::Wrap> wrap;
        std::optional<Target> target;
    };

    struct MeshCopy {
        Lifetime original;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        int revision = 0;
    };

    static void Allocate(const Texture& texture);
    static void UploadStaleRows(const Texture& texture);
    static void UploadPatches(const Texture& texture);
    static void UploadLevels(const Picture& picture);
    static void Upload(const Geometry& geometry, const MeshCopy& copy);

    std::unordered_map<const Texture*, TextureCopy> mTextures;
    std::unordered_map<const Mesh*, MeshCopy> mMeshes;
    MeshCopy mStream;
};

}  // namespace rumble
