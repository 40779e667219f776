#include "engine/render/gl/Graphics.h"

#include "engine/core/Input.h"
#include "engine/render/Environment.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/Vignette.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"

#include <malloc.h>

namespace rumble {
namespace {

constexpr int kSamples = 4;

/// How high the sky's panorama reaches: its rise above the horizon for each metre, as in the sky's shader.
constexpr float kPanoramaRise = 0.4f;

/// Rings around the camera at those rises above the horizon for each metre, joined in bands; an infinite rise is a
/// pole. A vertex's y is its rise, and u its share of a turn.
void AddSkyRings(Geometry& sky, std::initializer_list<float> rises) {
    const auto rings = static_cast<uint32_t>(rises.size());
    constexpr uint32_t kColumns = 32;
    const auto toward = [](float rise, float turn) {
        return std::isinf(rise) ? Vec3(0, std::copysign(1.f, rise), 0) : AboutAxis(kUp, 360 * turn) * Vec3(0, rise, 1);
    };
    for (uint32_t column = 0; column <= kColumns; ++column) {
        const float turn = static_cast<float>(column) / kColumns;
        for (uint32_t ring = 0; ring < rings; ++ring) {
            const auto at = static_cast<uint32_t>(sky.positions.size());
            sky.positions.push_back(toward(std::data(rises)[ring], turn));
            sky.uvs.emplace_back(turn, 0);
            if (column > 0 && ring > 0)
                sky.indices.insert(sky.indices.end(), {at, at - rings, at - 1, at - 1, at - rings, at - rings - 1});
        }
    }
}

/// The bands that the panorama fills.
Geometry SkyBand() {
    Geometry band;
    AddSkyRings(band, {0.f, 0.04f, 0.08f, 0.14f, 0.2f, 0.28f, kPanoramaRise});
    return band;
}

/// The sky above the panorama, closed at the top. Below the horizon the sky is the fog's colour, which the frame is
/// cleared to: a software driver fills that faster than it tests the depth of a sky drawn there.
Geometry SkyAbove() {
    Geometry above;
    AddSkyRings(above, {kPanoramaRise, 1.f, INFINITY});
    return above;
}

void Attach(GLuint buffer, GLenum attachment, GLenum format, IVec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Copy(GLuint from, GLuint to, IVec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Vec4 StrengthsOf(const Vignette& vignette) {
    return {vignette.intensity, vignette.blur, vignette.blurSpread, vignette.chromaticAberration};
}

/// A software driver tells textures apart by whether each side is a power of two, whether they have mipmaps, and by
/// their format: the glyphs' pages hold covers alone.
std::vector<std::shared_ptr<Texture>> KindsOfTexture() {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const IVec2& size : {IVec2(4, 4), IVec2(3, 3), IVec2(4, 3), IVec2(3, 4)}) {
        for (const bool mipmaps : {true, false})
            textures.push_back(std::make_shared<Texture>(Picture::Filled(size, Pixel(0)), mipmaps));
    }
    textures.push_back(std::make_shared<Texture>(IVec2(4, 4), Texture::Format::cover));
    return textures;
}

/// What the world draws with: models, particles and signs, whose pictures all have mipmaps.
std::vector<Material> WorldMaterials(const std::vector<std::shared_ptr<Texture>>& textures) {
    using enum Material::Blend;
    std::vector<Material> materials{{.shader = "Lit"}, {.blend = alpha}};
    for (const std::shared_ptr<Texture>& texture : textures) {
        if (!texture->mipmaps()) continue;
        for (const Material::Blend blend : {opaque, alpha, additive})
            materials.push_back({.texture = texture, .blend = blend});
        materials.push_back({.shader = "Lit", .texture = texture});
        materials.push_back({.shader = "Sign", .texture = texture, .blend = alpha});
    }
    return materials;
}

/// What the interface draws with: images of any kind, and text from pages without mipmaps.
std::vector<Material> OverlayMaterials(const std::vector<std::shared_ptr<Texture>>& textures) {
    const Material image{
        .blend = Material::Blend::alpha, .depth = Material::Depth::ignore, .cull = Material::Cull::none};
    std::vector<Material> materials{image};
    for (const std::shared_ptr<Texture>& texture : textures) {
        materials.push_back(image);
        materials.back().texture = texture;
        if (!texture->mipmaps())
            materials.push_back({.shader = "Glyph", .texture = texture, .blend = image.blend, .depth = image.depth});
    }
    return materials;
}

/// A software driver frees several megabytes of each frame's work and takes them again for the next. Left to itself,
/// the C library gives the top of the heap back each time, and the next frame faults 1,500 to 2,000 fresh pages in:
/// 3 ms or more. Keeping up to 64 MB of freed memory, and big blocks in the heap, spares that.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
}

/// Only a list that tests the depth needs it cleared: an interface, as a rule, draws in its own order. What does not
/// test the depth writes none either.
bool TestsDepth(const DrawList& list) {
    return std::ranges::any_of(
        list.items(), [](const DrawList::Item& item) { return item.brush.material->depth != Material::Depth::ignore; });
}

}  // namespace

Graphics::SmoothTarget::SmoothTarget(IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depth, GL_DEPTH_ATTACHMENT, kDepthFormat, size);
}

Graphics::Graphics(bool smoothEdges) : mSkyBand(SkyBand()), mSkyAbove(SkyAbove()), mSmoothEdges(smoothEdges) {
    KeepFreedMemory();
    FitToScreen();
    Rehearse();
}

// Drivers finish a shader only when it first draws in some state, and a software one also for each kind of texture
// that it samples. Drawing each kind here keeps that from stalling the first explosion or panel of a race.
void Graphics::Rehearse() {
    const std::vector<std::shared_ptr<Texture>> textures = KindsOfTexture();
    RehearseOn(*mFrame, true, WorldMaterials(textures));
    // The interface is drawn into the world's samples, or over its picture when that is needed at once.
    RehearseOn(*mFrame, true, OverlayMaterials(textures));
    RehearseOn(*mFrame, false, OverlayMaterials(textures));
    // Or into the layer that waits for a vignette's world.
    const std::shared_ptr<RenderTexture> draft = RenderTexture::Temporary(mFrame->size());
    mPainter.setLayered(true);
    RehearseOn(*draft, false, OverlayMaterials(textures));
    mPainter.setLayered(false);
    mStore.BindTarget(*mFrame);
    mPainter.PaintVignette(Vec4(0), *draft);
    mPainter.PaintLayer(*draft);
    mPainter.PaintVignette(Vec4(0), *draft, true);
    mPainter.TakeStatistics();
}

void Graphics::RehearseOn(const RenderTexture& target, bool smooth, const std::vector<Material>& materials) {
    mList.Reset({});
    for (const Material& material : materials) {
        mList.AddMesh(*Mesh::Named("quad"), material, Mat4(1));
        if (material.blend != Material::Blend::opaque) mList.AddQuads({&material}, std::array<Vertex, 4>{});
    }
    mStore.BindTarget(target);
    if (smooth && mSmoothTarget) glBindFramebuffer(GL_FRAMEBUFFER, mSmoothTarget->framebuffer);
    for (const Texture::Wrap wrap : {Texture::Wrap::clamp, Texture::Wrap::repeat}) {
        for (const Material& material : materials) {
            if (material.texture) material.texture->setWrap(wrap);
        }
        mPainter.Paint(mList, View{});
    }
}

FrameStatistics Graphics::DrawFrame(const std::function<void(Graphics&)>& showFrameBefore) {
    const std::vector<const Camera*> cameras = Camera::TakeDue();
    // What the cameras see is gathered while the card still draws the last frame, which the resolve below waits for,
    // and a window shows it only then: the sooner the first draws follow it, the less a software driver's threads
    // stand idle.
    if (mWorlds.size() < cameras.size()) mWorlds.resize(cameras.size());
    for (size_t index = 0; index < cameras.size(); ++index)
        Guard(*cameras[index], [&] { GatherWorld(*cameras[index], mWorlds[index]); });
    CompleteFrame();
    if (showFrameBefore) showFrameBefore(*this);
    mStore.DropDead();
    // Textures come with the templates that use them, so they reach the card while a scene or panel loads rather
    // than on the frame that first shows them.
    for (const std::shared_ptr<Texture>& texture : Texture::TakeLoaded()) mStore.Bind(*texture);
    FitToScreen();
    mStore.BindTarget(*mFrame);
    // A smooth camera's picture replaces every pixel of the frame, and the overlays clear the depth for themselves.
    const bool smoothFirst = !cameras.empty() && DrawsSmoothly(*cameras.front());
    if (!smoothFirst) mPainter.Clear(Color(0, 0, 0, 1));
    // Then what comes over its world goes into the samples too, and they are resolved only when the frame is needed:
    // a software driver, which would wait there for the world to be drawn, draws it while the next step is worked
    // out. There a vignette is drawn only then as well, from the resolved world, and what comes over it waits in a
    // layer of its own; a tiling card, which would store and load the layer's tiles, gets the world's picture at once
    // for it. A second smooth camera needs the samples at once.
    const auto smooth = [this](const Camera* camera) { return DrawsSmoothly(*camera); };
    mFrameInSamples = smoothFirst && (mPainter.drawsInSoftware() || !DrawsVignette(*cameras.front())) &&
                      std::ranges::none_of(std::span(cameras).subspan(1), smooth);
    for (size_t index = 0; index < cameras.size(); ++index)
        Guard(*cameras[index], [&] { DrawCamera(*cameras[index], mWorlds[index]); });
    DrawOverlays();
    return mPainter.TakeStatistics();
}

void Graphics::Finish() {
    CompleteFrame();
    glFinish();
}

void Graphics::CompleteFrame() {
    if (!std::exchange(mFrameInSamples, false)) return;
    if (!mLayer) return Copy(mSmoothTarget->framebuffer, mStore.BindTarget(*mFrame), mFrame->size());
    // The layer goes first, and the vignette under it by the layer's cover: reading the layer waits for all that was
    // sent, so a software driver's wait for the world is over before the resolve needs it.
    mStore.BindTarget(*mFrame);
    mPainter.PaintLayer(*std::exchange(mLayer, nullptr));
    // The layer's texture is free again, so the world is resolved into it rather than into a second one.
    const std::shared_ptr<RenderTexture> world = RenderTexture::Temporary(mFrame->size());
    Copy(mSmoothTarget->framebuffer, mStore.BindTarget(*world), mFrame->size());
    mStore.BindTarget(*mFrame);
    mPainter.PaintVignette(mVignette, *world, true);
}

GLuint Graphics::BindDrawing(const RenderTexture& target) {
    const bool frame = &target == &*mFrame;
    mPainter.setLayered(frame && mLayer);
    if (frame && mLayer) return mStore.BindTarget(*mLayer);
    const GLuint framebuffer = mStore.BindTarget(target);
    if (mFrameInSamples && frame) glBindFramebuffer(GL_FRAMEBUFFER, mSmoothTarget->framebuffer);
    return framebuffer;
}

void Graphics::AwaitFrameBefore() {
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (mFrameBefore) glClientWaitSync(mFrameBefore.get(), 0, GL_TIMEOUT_IGNORED);
    mFrameBefore.reset(drawn);
}

void Graphics::FitToScreen() {
    if (mFrame && mFrame->size() == Screen::size()) return;
    mFrame.emplace(Screen::size());
    if (mSmoothEdges) mSmoothTarget.emplace(mFrame->size());
}

bool Graphics::DrawsSmoothly(const Camera& camera) const {
    return mSmoothTarget && !camera.target() && camera.clear() != Camera::Clear::depth &&
           camera.projection() == Camera::Projection::perspective;
}

bool Graphics::DrawsVignette(const Camera& camera) {
    const Vignette* vignette = camera.node().Find<Vignette>();
    return vignette && vignette->enabled();
}

void Graphics::DrawCamera(const Camera& camera, const DrawList& world) {
    const RenderTexture& output = camera.target() ? *camera.target() : *mFrame;
    const bool vignette = DrawsVignette(camera);
    const bool smooth = DrawsSmoothly(camera);
    if (vignette && smooth && mFrameInSamples && !mLayer) {
        BindDrawing(output);
        DrawWorld(camera, world);
        mVignette = StrengthsOf(*camera.node().Find<Vignette>());
        mLayer = RenderTexture::Temporary(output.size());
        BindDrawing(output);
        mPainter.Clear(Color(0, 0, 0, 0));
        return;
    }
    const auto draft = vignette ? RenderTexture::Temporary(output.size()) : nullptr;

    const GLuint framebuffer = BindDrawing(draft ? *draft : output);
    if (smooth) glBindFramebuffer(GL_FRAMEBUFFER, mSmoothTarget->framebuffer);
    DrawWorld(camera, world);
    if (smooth && !mFrameInSamples) Copy(mSmoothTarget->framebuffer, framebuffer, output.size());
    if (!draft) return;
    BindDrawing(output);
    mPainter.PaintVignette(StrengthsOf(*camera.node().Find<Vignette>()), *draft);
}

void Graphics::GatherWorld(const Camera& camera, DrawList& list) {
    const View view = View::Of(camera);
    list.Reset(view.viewpoint, view.viewProjection, static_cast<float>(view.size.y),
               [view](const Bounds& bounds) { return view.Sees(bounds); });
    for (const Renderer* renderer : Renderer::all()) {
        if (camera.layers() & Layers::MaskOf(renderer->node().layer()) && !renderer->overlay())
            Gather(*renderer, view, list);
    }
    if (view.foggy) GatherSky(list);
    list.Sort();
}

void Graphics::DrawWorld(const Camera& camera, const DrawList& world) {
    const View view = View::Of(camera);
    std::optional<Color> color;
    if (camera.clear() == Camera::Clear::color) color = camera.background();
    // The sky fills all that the world leaves above the horizon, and the fog's colour all below it.
    if (view.foggy) color = Environment::fogColor();
    mPainter.Clear(color, TestsDepth(world));
    mPainter.Paint(world, view);
}

void Graphics::DrawOverlays() {
    const View view = View::OfScreen();
    mList.Reset(view.viewpoint, view.viewProjection, static_cast<float>(view.size.y));
    for (const Renderer* renderer : Renderer::all()) {
        if (renderer->overlay()) Gather(*renderer, view, mList);
    }
    if (mList.items().empty()) return;
    mList.Sort();
    BindDrawing(*mFrame);
    mPainter.Clear(std::nullopt, TestsDepth(mList));
    mPainter.Paint(mList, view);
}

void Graphics::Gather(const Renderer& renderer, const View& view, DrawList& list) {
    const Bounds bounds = renderer.bounds();
    if (!bounds.empty() && !view.Sees(bounds)) return;
    const Vec3 middle = bounds.empty() ? renderer.node().position() : bounds.center();
    list.BeginRenderer(renderer.sortOrder(), glm::distance(middle, view.viewpoint.position));
    Guard(renderer, [&] { renderer.Submit(list); });
}

// As the farthest opaque thing, the sky shades only the pixels that the world has left, and writes no depth, which
// nothing after it needs: that spares a software driver four stores for each of its pixels. Only its band samples the
// panorama, which lies in it whole when it is neither stretched nor moved up or down: the sky above it is its gradient
// alone, which spares a lookup in the texture for each of its pixels. Below the horizon, the clear stands for the sky.
void Graphics::GatherSky(DrawList& list) {
    mSky = Environment::sky() ? *Environment::sky() : Material{.shader = "Sky", .cull = Material::Cull::none};
    mSky.depth = Material::Depth::test;
    mPlainSky = mSky;
    if (mSky.tiling.y == 1 && mSky.offset.y == 0) mPlainSky.texture = nullptr;
    list.BeginRenderer(0, INFINITY);
    list.AddMesh(mSkyBand, mSky, Mat4(1));
    list.AddMesh(mSkyAbove, mPlainSky, Mat4(1));
}

Picture Graphics::ReadPixels(const RenderTexture& texture) {
    Picture picture = Picture::Filled(texture.size(), Pixel(0));
    mStore.BindTarget(texture);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

Picture Graphics::DrawAlone(const Camera& camera) {
    GatherWorld(camera, mList);
    DrawCamera(camera, mList);
    return ReadPixels(*camera.target());
}

Picture Graphics::ReadFrame() {
    CompleteFrame();
    Picture picture = ReadPixels(*mFrame);
    for (Pixel& pixel : picture.pixels) pixel.a = UINT8_MAX;
    return picture;
}

void Graphics::CopyFrameToWindow() {
    CompleteFrame();
    Copy(mStore.BindTarget(*mFrame), 0, mFrame->size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace rumble
