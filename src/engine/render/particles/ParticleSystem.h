#pragma once

#include "engine/render/particles/ParticleCloud.h"
#include "engine/render/particles/ParticleLook.h"
#include "engine/render/particles/ParticleSource.h"
#include "engine/render/particles/SurfaceSampler.h"
#include "engine/render/renderers/Renderer.h"

namespace rumble {

class MeshRenderer;

/// Emits and draws particles. It starts afresh each time it is activated. Besides the fields of
/// `ParticleSource` and `ParticleLook`, and a renderer's "sortOrder":
///
///   burst      so many at once when it starts, and again "every" so many seconds
///   rate       so many a second
///   perMetre   so many for each metre that its node travels
///   delay, seconds   when the emission starts, and how long it lasts: for ever by default
///   autoplay   false makes it wait for `Play`
///   space      "local" (the default) or "world", where newborns "inherit" a share of the node's velocity
///   gravity    downwards, in metres a second squared
///   drag       the rate at which velocity decays
///   realTime   true ignores the time scale
class ParticleSystem final : public Renderer {
public:
    /// What the particles move with. `custom` is another node.
    enum class Space { local, world, custom };

    /// Starts this system and those below it; one that is emitting already just goes on.
    void Play();
    /// Ends the emission of this system and those below it. Their particles live on.
    void Stop();
    /// Whether it is emitting.
    bool playing() const { return mPlaying; }
    /// Whether it is emitting or still has particles.
    bool showing() const { return mPlaying || !mCloud.empty(); }

    Space space() const { return mSpace; }
    /// From now on the particles move with `node`. If that goes, they stay where it was last.
    void setCustomSpace(Node& node);
    /// From now on particles are born on that renderer's triangles.
    void setSurface(MeshRenderer& renderer);

    /// The live particles, to read or change, valid until the next late step.
    std::span<Particle> particles() { return mCloud.Settled(); }

    void Submit(DrawList& list) const override;
    void Read(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    /// The frame's part in the emission, in the particles' space.
    struct Stride {
        float seconds;
        Mat4 fromNode;
        /// How far the node has moved.
        Vec3 travel;
    };

    void OnLateFrame() override;
    void Begin();
    void Emit(float seconds);
    Stride TakeStride(float seconds);
    void EmitBursts(const Stride& stride, double until);
    void EmitStream(const Stride& stride, float emittingSeconds);
    void Spawn(const Stride& stride, float shareAgo, float turn);
    Mat4 SpaceToWorld() const;

    ParticleSource mSource;
    ParticleLook mLook;
    /// Drawing settles it, which changes nothing that can be noticed.
    mutable ParticleCloud mCloud;

    int mBurst = 0;
    float mEverySeconds = INFINITY;
    float mRate = 0;
    float mPerMetre = 0;
    float mDelay = 0;
    float mSeconds = INFINITY;
    float mInherit = 0;
    float mGravity = 0;
    float mDrag = 0;
    bool mAutoplay = true;
    bool mRealTime = false;
    Space mSpace = Space::local;

    Ref<Node> mSpaceNode;
    Mat4 mLastSpace{1};
    Ref<Node> mSurfaceNode;
    std::optional<SurfaceSampler> mSurface;

    bool mPlaying = false;
    /// Since the delay ended.
    double mTime = 0;
    double mNextBurstTime = 0;
    /// The fraction of a particle that the stream still owes.
    float mOwed = 0;
    std::optional<Vec3> mLastOrigin;
};

}  // namespace rumble
