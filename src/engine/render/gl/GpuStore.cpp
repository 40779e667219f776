/*
 * Mirrors textures and meshes on the graphics card, and sends again only what has changed. Copies
 * are found by their original's address and checked against its lifetime. A texture's stale rows
 * and patches, and a mesh's revision, tell `Bind` what to send. The upload helpers work on
 * whatever is bound at that moment, so `Bind` binds first. Construction and every call that
 * touches GL need a current context.
 */
#include "engine/render/gl/GpuStore.h"

#include <bit>

namespace rumble {
namespace {

/// The locations in "Shaders/Common".
enum Attribute { kPosition, kUv, kColor, kExtra, kNormal, kJoints, kWeights };

template <class Original, class Copy>
Copy& CopyOf(const Original& original, std::unordered_map<const Original*, Copy>& copies) {
    // The address may have been a dead object's.
    if (const auto old = copies.find(&original); old != copies.end() && !old->second.original.alive())
        copies.erase(old);
    // A new entry is built in place, its GL names generated with it, because a `GlName` cannot be
    // copied. References into the map survive the insertion of other entries.
    Copy& copy = copies[&original];
    copy.original = original.lifetime();
    return copy;
}

/// All meshes share one layout, because a software driver compiles each shader anew for each layout.
struct MeshVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
    Vec3 normal;
    Vec4 joints;
    Vec4 weights;
};

std::vector<MeshVertex> Interleaved(const Geometry& geometry) {
    std::vector<MeshVertex> vertices;
    for (size_t index = 0; index < geometry.positions.size(); ++index) {
        // A missing list gives every vertex the same value, such as white or up. A list that is
        // present must be as long as `positions`, since it is indexed unchecked.
        const auto pick = [&](const auto& values, auto absent) { return values.empty() ? absent : values[index]; };
        vertices.push_back({geometry.positions[index], pick(geometry.uvs, Vec2(0)), pick(geometry.colors, kWhite),
                            pick(geometry.normals, kUp), pick(geometry.joints, Vec4(0)),
                            pick(geometry.weights, Vec4(0))});
    }
    return vertices;
}

template <class Layout, class Field>
void Describe(Attribute attribute, Field Layout::*field) {
    const Layout sample{};
    const ptrdiff_t offset = reinterpret_cast<const char*>(&(sample.*field)) - reinterpret_cast<const char*>(&sample);
    glEnableVertexAttribArray(attribute);
    // The vertex array records the buffer now bound to `GL_ARRAY_BUFFER`, so both must be bound
    // before this. Fields are read as plain floats, joints included.
    glVertexAttribPointer(attribute, Field::length(), GL_FLOAT, GL_FALSE, sizeof sample,
                          reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& values, GLenum usage) {
    // An index buffer's binding is stored in the current vertex array, so the right layout must be
    // bound before filling one.
    glBindBuffer(kind, buffer);
    glBufferData(kind, values.size() * sizeof(T), values.data(), usage);
}

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 before dividing by 255 rounds to the nearest: 101 at opacity 128 gives 13055 /
    // 255 = 51, where plain division would give 50.
    const auto scaled = [&](int channel) { return (channel * pixel.a + UINT8_MAX / 2) / UINT8_MAX; };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

GpuStore::GpuStore() {
    // Rows of covers are as wide as their rectangle, with nothing between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The layout refers to the buffer by name, so describing it once is enough: `Stream` only
    // refills that buffer.
    BindStream();
    glBindBuffer(GL_ARRAY_BUFFER, mStream.vertices);
    Describe(kPosition, &Vertex::position);
    Describe(kUv, &Vertex::uv);
    Describe(kColor, &Vertex::color);
    Describe(kExtra, &Vertex::extra);
}

void GpuStore::Bind(const Texture& texture) {
    TextureCopy& copy = CopyOf(texture, mTextures);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // An empty `wrap` marks a new copy. Storage from `glTexStorage2D` cannot be allocated again,
    // so this happens once for each copy.
    if (!copy.wrap) Allocate(texture);
    // The empty `wrap` of a new copy differs from any value, so the first bind sets both axes;
    // later ones do so only after a change.
    if (std::exchange(copy.wrap, texture.wrap()) != texture.wrap()) {
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis,
                            texture.wrap() == Texture::Wrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // Rows go before patches, so that a patch lands on top of them.
    UploadStaleRows(texture);
    UploadPatches(texture);
}

void GpuStore::Allocate(const Texture& texture) {
    const IVec2 size = texture.size();
    // Counts the levels down to one pixel: a longer side of 256 has a bit width of 9, for 256, 128
    // and so on to 1.
    const int levels = texture.mipmaps() ? static_cast<int>(std::bit_width<unsigned>(std::max(size.x, size.y))) : 1;
    const bool covers = texture.format() == Texture::Format::cover;
    glTexStorage2D(GL_TEXTURE_2D, levels, covers ? GL_R8 : GL_RGBA8, size.x, size.y);
    // A cover is drawn as white with that cover, premultiplied as every colour is.
    if (covers) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    // Blending two levels would double the cost of every textured pixel in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Marks every row as stale, so that the upload that follows in `Bind` sends the whole picture
    // if there is one.
    texture.mStaleRows = {0, size.y};
}

void GpuStore::UploadStaleRows(const Texture& texture) {
    const IVec2 rows = std::exchange(texture.mStaleRows, {0, 0});
    // A render texture has no pixels in main memory, so its mark is cleared with nothing sent.
    if (rows.x == rows.y || texture.picture().pixels.empty()) return;
    // Every smaller level derives from the whole picture, so a change to some rows sends all
    // levels again.
    if (texture.mipmaps()) {
        UploadLevels(texture.picture());
        return texture.ReleasePixels();
    }
    const int width = texture.size().x;
    const auto first = texture.picture().pixels.begin();
    // Works on a copy, so that the picture itself keeps its plain colours. Rows 2 to 5 at width 10
    // are pixels 20 up to 50, which makes three rows.
    std::vector<Pixel> pixels(first + rows.x * width, first + rows.y * width);
    for (Pixel& pixel : pixels) pixel = Premultiplied(pixel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, width, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    texture.ReleasePixels();
}

void GpuStore::UploadPatches(const Texture& texture) {
    // Taking the list leaves the texture's own empty, so each patch is sent once and can be
    // premultiplied in place.
    for (Texture::Patch& patch : std::exchange(texture.mPatches, {})) {
        const auto send = [&](GLenum format, const void* values) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.origin.x, patch.origin.y, patch.area.x, patch.area.y, format,
                            GL_UNSIGNED_BYTE, values);
        };
        if (texture.format() == Texture::Format::cover) {
            send(GL_RED, patch.covers.data());
            continue;
        }
        std::ranges::transform(patch.pixels, patch.pixels.begin(), Premultiplied);
        send(GL_RGBA, patch.pixels.data());
    }
}

// A software driver makes each level by drawing, and compiles a shader for each kind of size on the way.
void GpuStore::UploadLevels(const Picture& picture) {
    Picture level{picture.size, {}};
    // Multiplies once, before the first halving; the smaller levels are made from these pixels and
    // must not be multiplied again.
    std::ranges::transform(picture.pixels, std::back_inserter(level.pixels), Premultiplied);
    for (int index = 0;; ++index) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.size.x, level.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
        // The chain has to end at one pixel by one, the last level that `Allocate` made room for.
        if (level.size == IVec2(1)) return;
        level = level.Halved();
    }
}

GLuint GpuStore::BindTarget(const RenderTexture& texture) {
    Bind(texture);
    // Sampling a texture while drawing into it is undefined in GL, so it does not stay bound to
    // the active unit.
    glBindTexture(GL_TEXTURE_2D, 0);
    TextureCopy& copy = mTextures.at(&texture);
    const bool isNew = !copy.target;
    glBindFramebuffer(GL_FRAMEBUFFER, (isNew ? copy.target.emplace() : *copy.target).framebuffer);
    // The framebuffer remembers its attachments, so later calls only bind it.
    if (isNew) {
        glBindRenderbuffer(GL_RENDERBUFFER, copy.target->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, kDepthFormat, texture.size().x, texture.size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.target->depth);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    }
    // The viewport belongs to the context, not to the framebuffer, so it is set on every call.
    glViewport(0, 0, texture.size().x, texture.size().y);
    // A target starts clear, as a texture filled from main memory would.
    if (isNew) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    return copy.target->framebuffer;
}

void GpuStore::Bind(const Mesh& mesh) {
    MeshCopy& copy = CopyOf(mesh, mMeshes);
    glBindVertexArray(copy.layout);
    // A new copy starts at revision 0, so the first upload relies on a filled mesh having another
    // number.
    if (std::exchange(copy.revision, mesh.revision()) != mesh.revision()) Upload(mesh.geometry(), copy);
}

void GpuStore::Upload(const Geometry& geometry, const MeshCopy& copy) {
    // The vertices come first, since each `Describe` ties its attribute to the buffer that this
    // leaves bound.
    Fill(GL_ARRAY_BUFFER, copy.vertices, Interleaved(geometry), GL_STATIC_DRAW);
    Describe(kPosition, &MeshVertex::position);
    Describe(kUv, &MeshVertex::uv);
    Describe(kColor, &MeshVertex::color);
    Describe(kNormal, &MeshVertex::normal);
    Describe(kJoints, &MeshVertex::joints);
    Describe(kWeights, &MeshVertex::weights);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, geometry.indices, GL_STATIC_DRAW);
}

void GpuStore::Stream(const DrawList& list) {
    // Without this, the index buffer would be attached to whichever mesh's layout was bound last.
    BindStream();
    Fill(GL_ARRAY_BUFFER, mStream.vertices, list.vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mStream.indices, list.indices(), GL_STREAM_DRAW);
}

void GpuStore::DropDead() {
    const auto dead = [](const auto& entry) { return !entry.second.original.alive(); };
    // Erasing an entry also deletes its GL objects. Until then a dead original's copy stays on the
    // card, unless `CopyOf` meets its address again.
    std::erase_if(mTextures, dead);
    std::erase_if(mMeshes, dead);
}

}  // namespace rumble
