#pragma once

#include "engine/render/FrameStatistics.h"
#include "engine/render/camera/View.h"
#include "engine/render/gl/GpuStore.h"
#include "engine/render/gl/Program.h"

namespace rumble {

/// Turns draw lists into GL calls on the bound target.
class Painter {
public:
    /// Compiles the usual shaders, so that no race waits for one.
    explicit Painter(GpuStore& store);

    void Clear(std::optional<Color> color, bool depth = true) const;
    void Paint(const DrawList& list, const View& view);
    /// `strengths` are a vignette's intensity, blur, blur spread and chromatic aberration. `under` draws it beneath
    /// what the target holds, by that picture's cover.
    void PaintVignette(const Vec4& strengths, const Texture& picture, bool under = false);
    /// Copies a layer's picture into the target, with its cover.
    void PaintLayer(const Texture& layer);
    /// Whether the target is a layer, to be laid over a picture later: additive draws then leave its cover alone, so
    /// that they add to what lies under it.
    void setLayered(bool layered) { mLayered = layered; }
    /// Whether the driver draws on the processor's threads, and waits for a picture the moment it is sampled.
    bool drawsInSoftware() const { return mSendsInParts; }

    FrameStatistics TakeStatistics() { return std::exchange(mStatistics, {}); }

private:
    /// What GL is switched to for an item.
    struct State {
        bool blend = false;
        bool additive = false;
        bool depthTest = false;
        bool depthWrite = false;
        bool cull = false;
        bool mirrored = false;
        bool layered = false;
        /// The scissor's rectangle.
        std::optional<glm::ivec4> clip;
    };

    static State StateOf(const DrawList::Item& item, const View& view);
    void SetState(const State& state);
    Program& ProgramFor(const std::string& shader, int features);
    void BindShadowMap();
    void PaintItem(const DrawList::Item& item, const View& view);
    void DrawTriangles(int firstIndex, int indexCount);
    /// Covers the target with a picture, through a program that reads it.
    void PaintWhole(const Texture& picture, bool under);

    GpuStore& mStore;
    std::map<std::string, std::map<int, Program>> mPrograms;
    /// The one in use, which has been told of the present view.
    Program* mProgram = nullptr;
    GlSampler mShadowSampler;
    bool mHasShadows = false;
    bool mLayered = false;
    /// A software driver starts to draw only what has been flushed to it, so a list sent in parts is drawn while the
    /// rest is being sent. Its threads draw one part at a time, each on its own tiles, and wait for each other at the
    /// end of it: so the parts are few and of about equal triangles, which is also about equal time to send, and a
    /// short list goes whole. A tiling card would store and load its tiles again for each part, so it gets any list
    /// whole.
    bool mSendsInParts = false;
    static constexpr int kMostParts = 3;
    static constexpr int kLeastItemsInAPart = 32;
    /// What the last item switched GL to, within one `Paint`: unknown after anything else.
    std::optional<State> mState;
    FrameStatistics mStatistics;
};

}  // namespace rumble
