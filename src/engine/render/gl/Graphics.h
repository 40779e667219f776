#pragma once

#include "engine/render/gl/Painter.h"

#include <functional>

namespace rumble {

class Camera;
class Renderer;

/// Draws whole frames into a picture of the screen's size. It needs a current GL context throughout its life.
class Graphics {
public:
    explicit Graphics(bool smoothEdges);

    /// Sends the frame to be drawn. A frame with the world drawn smoothly stays in the multisampled target, with all
    /// that is drawn over it, until something needs its picture: so the card draws it while the next step is worked
    /// out, rather than the resolve waiting for it at once. `showFrameBefore` gets the frame before, complete, once
    /// this one's world is gathered and before any of it is drawn: a window shows it there.
    FrameStatistics DrawFrame(const std::function<void(Graphics&)>& showFrameBefore = {});
    /// Waits until the frame is really drawn.
    void Finish();
    /// Sends the frame to be drawn while the next one is worked out, and waits until the one before it is drawn, so
    /// that no more than one frame is ever behind.
    void AwaitFrameBefore();
    Picture ReadFrame();
    /// Draws one camera into its target, and gives the pixels.
    Picture DrawAlone(const Camera& camera);
    void CopyFrameToWindow();

private:
    /// Where the world is drawn with several samples to a pixel.
    struct SmoothTarget {
        explicit SmoothTarget(IVec2 size);

        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    void FitToScreen();
    /// Resolves the frame's samples into its picture, if they are still waiting.
    void CompleteFrame();
    /// Binds what is drawn into, for `target`: for the frame, that is its samples while they wait.
    GLuint BindDrawing(const RenderTexture& target);
    void Rehearse();
    void RehearseOn(const RenderTexture& target, bool smooth, const std::vector<Material>& materials);
    /// Into the multisampled target, whose picture then fills the camera's.
    bool DrawsSmoothly(const Camera& camera) const;
    static bool DrawsVignette(const Camera& camera);
    /// What the camera sees, sorted to be drawn.
    void GatherWorld(const Camera& camera, DrawList& list);
    void DrawCamera(const Camera& camera, const DrawList& world);
    void DrawWorld(const Camera& camera, const DrawList& world);
    void DrawOverlays();
    void Gather(const Renderer& renderer, const View& view, DrawList& list);
    void GatherSky(DrawList& list);
    Picture ReadPixels(const RenderTexture& texture);

    GpuStore mStore;
    Painter mPainter{mStore};
    DrawList mList;
    /// Each due camera's world, gathered before the frame waits for the last one.
    std::vector<DrawList> mWorlds;
    Mesh mSkyBand;
    Mesh mSkyAbove;
    Material mSky;
    /// The sky where its panorama is not.
    Material mPlainSky;
    bool mSmoothEdges;
    std::optional<RenderTexture> mFrame;
    std::optional<SmoothTarget> mSmoothTarget;
    /// The frame is drawn into the samples, and they are resolved only when its picture is needed.
    bool mFrameInSamples = false;
    /// With a vignette on the world in the samples, what comes over it, drawn apart and copied into the frame once the
    /// world is resolved, with the vignette then drawn under it; and the vignette's strengths.
    std::shared_ptr<RenderTexture> mLayer;
    Vec4 mVignette{0};
    std::unique_ptr<std::remove_pointer_t<GLsync>, decltype(&glDeleteSync)> mFrameBefore{nullptr, glDeleteSync};
};

}  // namespace rumble
