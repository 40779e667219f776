/*
 * Runs the emission of one system and hands its particles to the cloud and the look. Each late
 * frame first passes time in the cloud, then `Emit` works out which part of the frame lies within
 * the emission, takes the node's stride and spawns bursts and stream from it. `Spawn` brings each
 * newborn from the node's space to the particles' space. Drawing settles the cloud and places it
 * with `SpaceToWorld`.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/core/time/Clock.h"
#include "engine/render/Environment.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Fields.h"

namespace rumble {
namespace {

/// A node that moves further than this in a frame was put there, and leaves no trail.
constexpr float kLongestStrideMetres = 12;

PerRun<RandomSource> sChance;

}  // namespace

void ParticleSystem::Read(Fields& fields) {
    Renderer::Read(fields);
    mSource.Read(fields);
    mLook.Read(fields);
    fields("burst", mBurst);
    fields("every", mEverySeconds);
    fields("rate", mRate);
    fields("perMetre", mPerMetre);
    fields("delay", mDelay);
    fields("seconds", mSeconds);
    fields("autoplay", mAutoplay);
    fields("space", mSpace);
    fields("inherit", mInherit);
    fields("gravity", mGravity);
    fields("drag", mDrag);
    fields("realTime", mRealTime);
    // With no time between them, the loop in `EmitBursts` would never end.
    if (mEverySeconds <= 0) throw Error("bursts need time between them");
}

void ParticleSystem::OnActivate() {
    Renderer::OnActivate();
    if (mAutoplay) Begin();
}

void ParticleSystem::OnDeactivate() {
    Renderer::OnDeactivate();
    mPlaying = false;
    mCloud.Clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : node().AllBelow<ParticleSystem>()) {
        if (!system->mPlaying) system->Begin();
    }
}

void ParticleSystem::Stop() {
    // Only the emission ends here; `showing` stays true while particles live, so the late frames
    // go on ageing them.
    for (ParticleSystem* system : node().AllBelow<ParticleSystem>()) system->mPlaying = false;
}

void ParticleSystem::Begin() {
    mPlaying = true;
    // Time starts below zero by the delay, and nothing is emitted until it passes zero.
    mTime = -mDelay;
    // Infinity means that no burst is ever due, which `Emit` also reads as nothing left to wait
    // for.
    mNextBurstTime = mBurst > 0 ? 0 : INFINITY;
    mOwed = 0;
    mLastOrigin.reset();
}

void ParticleSystem::setCustomSpace(Node& node) {
    // Carries the live particles over to the new space so that they don't jump. It has to be
    // worked out before the space changes below, as `SpaceToWorld` depends on it.
    const Mat4 change = glm::inverse(node.matrix()) * SpaceToWorld();
    for (Particle& particle : particles()) {
        particle.position = change * Vec4(particle.position, 1);
        particle.velocity = change * Vec4(particle.velocity, 0);
    }
    mSpace = Space::custom;
    mSpaceNode = node;
    mLastSpace = node.matrix();
    // The last origin was measured in the old space, and would count as travel in the new one.
    mLastOrigin.reset();
}

void ParticleSystem::setSurface(MeshRenderer& renderer) {
    if (!renderer.mesh()) throw Error("\"{}\" has no mesh to emit from", renderer.node().path());
    // The sampler keeps its own copy of the triangles, so later changes to the mesh don't reach
    // it.
    mSurface.emplace(renderer.mesh()->geometry());
    mSurfaceNode = renderer.node();
}

Mat4 ParticleSystem::SpaceToWorld() const {
    if (mSpace == Space::local) return node().matrix();
    // In world space there is no space node, and the last space is still the identity.
    return mSpaceNode ? mSpaceNode->matrix() : mLastSpace;
}

void ParticleSystem::OnLateFrame() {
    if (!showing()) return;
    const float seconds = mRealTime ? Clock::realDelta() : Clock::delta();
    // Remembered while the node exists, so that the particles can stay put once it is gone.
    if (mSpaceNode) mLastSpace = mSpaceNode->matrix();
    mCloud.Pass(seconds);
    // A paused frame must not emit, since `Spawn` divides by its seconds.
    if (mPlaying && seconds > 0) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    const double from = std::exchange(mTime, mTime + seconds);
    const double until = std::min<double>(mTime, mSeconds);
    const bool streams = mRate > 0 || mPerMetre > 0;
    if (until > 0 && (streams || mNextBurstTime <= until)) {
        const Stride stride = TakeStride(seconds);
        EmitBursts(stride, until);
        // The stream gets only the time between the delay's end and the emission's: going from 1.9
        // to 2.15 with an end at 2 gives it 0.1 seconds.
        EmitStream(stride, static_cast<float>(until - std::max(from, 0.0)));
    } else {
        // Forgets the origin, so that ground covered while nothing was due isn't taken for the
        // next emitting frame's travel.
        mLastOrigin.reset();
    }
    // A lone burst ends the emission by itself, since adding an infinite "every" leaves no finite
    // next time.
    mPlaying = mTime < mSeconds && (streams || std::isfinite(mNextBurstTime));
}

ParticleSystem::Stride ParticleSystem::TakeStride(float seconds) {
    const Node* frame = mSpace == Space::local ? &node() : mSpaceNode.get();
    // Gravity is turned into the space of the particles, so that it pulls down in the world
    // however that space is rotated.
    const Vec3 down = frame && mGravity != 0 ? glm::inverse(frame->rotation()) * -kUp : -kUp;
    mCloud.setForces(down * mGravity, mDrag);
    // Here the particles move along with the node, so there is no travel to spread them over or to
    // inherit.
    if (mSpace == Space::local) return {seconds, Mat4(1), kZero};

    const Mat4 fromNode = mSpace == Space::world ? node().matrix() : glm::inverse(mLastSpace) * node().matrix();
    const Vec3 origin = fromNode[3];
    // Without a last origin the travel is zero.
    const Vec3 travel = origin - std::exchange(mLastOrigin, origin).value_or(origin);
    return {seconds, fromNode, glm::length(travel) > kLongestStrideMetres ? kZero : travel};
}

void ParticleSystem::EmitBursts(const Stride& stride, double until) {
    // A long frame catches up: with 0.1 seconds between bursts, the first 0.25 seconds fire those
    // at 0, 0.1 and 0.2.
    for (; mNextBurstTime <= until; mNextBurstTime += mEverySeconds) {
        for (int index = 0; index < mBurst; ++index) Spawn(stride, 0, static_cast<float>(index) / mBurst);
    }
}

/// Births are spread over the frame and along the way, or a fast node would leave clumps.
void ParticleSystem::EmitStream(const Stride& stride, float emittingSeconds) {
    const float due = mRate * emittingSeconds + mPerMetre * glm::length(stride.travel);
    // Owing 0.4 with 2 more due makes 2.4: one is born 0.7 of the frame ago, one 0.2 ago, and 0.4
    // is carried over. Less than 1 is ever carried, so with nothing due the loop doesn't run and
    // never divides by zero.
    for (mOwed += due; mOwed >= 1;) Spawn(stride, --mOwed / due, 0);
}

void ParticleSystem::Spawn(const Stride& stride, float shareAgo, float turn) {
    Particle particle = mSource.Make(*sChance, turn);
    if (mSurfaceNode) particle.position += node().PointToLocal(mSurfaceNode->PointToWorld(mSurface->Pick(*sChance)));
    particle.position = Vec3(stride.fromNode * Vec4(particle.position, 1)) - stride.travel * shareAgo;
    // The 0 keeps the node's position out of the velocity. Travel over seconds is the node's own
    // velocity.
    particle.velocity =
        Vec3(stride.fromNode * Vec4(particle.velocity, 0)) + stride.travel * (mInherit / stride.seconds);
    // The look scales by the particles' space, so only the scale between node and that space is
    // added here.
    particle.size *= glm::length(Vec3(stride.fromNode[1]));
    mCloud.Add(particle, stride.seconds * shareAgo);
}

void ParticleSystem::Submit(DrawList& list) const {
    if (!mCloud.empty() && list.distance() < Environment::kFogEndMetres) {
        mLook.Draw(list, mCloud.Settled(), SpaceToWorld());
    }
}

}  // namespace rumble
