#pragma once

#include "engine/render/gl/Painter.h"

namespace rumble {

class Camera;
class Renderer;

/// Draws whole frames into a picture of the screen's size. It needs a current GL context throughout its life.
class Graphics {
public:
    explicit Graphics(bool smoothEdges);

    FrameStatistics DrawFrame();
    /// Waits until the frame is really drawn.
    void Finish() const { glFinish(); }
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
    void Rehearse();
    void RehearseOn(bool smooth, const std::vector<Material>& materials);
    /// Into the multisampled target, whose picture then fills the camera's.
    bool DrawsSmoothly(const Camera& camera) const;
    void DrawCamera(const Camera& camera);
    void DrawWorld(const Camera& camera);
    void DrawOverlays();
    void Gather(const Renderer& renderer, const View& view);
    void GatherSky();
    Picture ReadPixels(const RenderTexture& texture);

    GpuStore mStore;
    Painter mPainter{mStore};
    DrawList mList;
    Mesh mSkyDome;
    Material mSky;
    bool mSmoothEdges;
    std::optional<RenderTexture> mFrame;
    std::optional<SmoothTarget> mSmoothTarget;
    std::unique_ptr<std::remove_pointer_t<GLsync>, decltype(&glDeleteSync)> mFrameBefore{nullptr, glDeleteSync};
};

}  // namespace rumble
