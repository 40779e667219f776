/*
 * Records where a weapon's base and tip have been and rebuilds a strip mesh from that record in
 * each late frame. The raw samples in mPoints decide when a new one is due and feed a Catmull-Rom
 * spline through the newest four, while the strip is built from mSmoothedPoints alone. Between
 * samples the newest entries move with the weapon, so that the ribbon stays attached to it. Both
 * lists hold positions in root's space, or in world space without a root, and lose their entries
 * by age.
 */
#include "race/rider/WeaponTrail.h"

#include "engine/core/time/Clock.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "race/rider/Interpolate.h"

namespace rumble {
namespace {

constexpr size_t kSamplesInABend = 3;
constexpr size_t kSamplesInASpline = 4;

/// The value at a share of the way along evenly spaced stops.
template <class T>
T Ramp(const std::vector<T>& stops, float share) {
    // There must be at least one stop, since size() - 1 wraps around for an empty list; BuildStrip
    // tests for that first.
    const size_t last = stops.size() - 1;
    const float place = Clamp01(share) * last;
    const auto below = static_cast<size_t>(place);
    // With stops 0, 1, 0 and a share of 0.75, place is 1.5 and the result 0.5. At a share of 1,
    // below is already the last stop, and min keeps the second index in range.
    return Lerp(stops[below], stops[std::min(below + 1, last)], place - below);
}

}  // namespace

void WeaponTrail::Read(Fields& fields) {
    fields("base", mBase);
    fields("tip", mTip);
    fields("material", mMaterial);
    fields("emit", mEmit);
    fields("lifeTime", mLifeTime);
    fields("colors", mColors);
    fields("sizes", mSizes);
    fields("minVertexDistance", mMinVertexDistance);
    fields("maxVertexDistance", mMaxVertexDistance);
    fields("maxAngle", mMaxAngle);
    fields("subdivisions", mSubdivisions);
}

void WeaponTrail::OnStart() {
    mLastPosition = InRootSpace(node());
    mTrailObject = Node::Create("Trail", root.get());
    mTrailMesh = std::make_shared<Mesh>();
    auto& renderer = mTrailObject->Add<MeshRenderer>();
    renderer.setMesh(mTrailMesh);
    renderer.setMaterial(mMaterial);
}

void WeaponTrail::OnDestroy() {
    // The trail's node hangs under root and not under this one, so it has to be destroyed by hand.
    // It is still empty if OnStart has not run.
    if (mTrailObject) mTrailObject->Destroy();
}

void WeaponTrail::OnLateFrame() {
    if (!mUse) return;
    // Runs before mEmit is tested, so the frame in which the time runs out takes no more samples.
    CountDownEmission();
    if (mEmit) NeedsSample() ? TakeSample() : FollowWeapon();

    const auto expired = [this](const Point& point) { return AgeShare(point) > 1; };
    std::erase_if(mPoints, expired);
    std::erase_if(mSmoothedPoints, expired);
    mNewestCopies = std::min(mNewestCopies, mSmoothedPoints.size());
    // A single sample makes no strip, and leaves the last one as it was.
    if (mPoints.empty() || mSmoothedPoints.empty()) {
        if (!mTrailMesh->geometry().positions.empty()) mTrailMesh->setGeometry({});
    } else if (mSmoothedPoints.size() >= 2) {
        mTrailMesh->setGeometry(BuildStrip());
    }
}

void WeaponTrail::CountDownEmission() {
    if (!mEmit || mEmitTime == 0) return;
    // A spent time stays negative, so a later setEmit(true) lasts only if setEmitTime is called as
    // well.
    mEmitTime -= Clock::delta();
    if (mEmitTime == 0) mEmitTime = -1;  // 0 would mean for ever.
    mEmit = mEmitTime > 0;
}

// Slow or straight motion needs few samples.
bool WeaponTrail::NeedsSample() const {
    const float moved = glm::distance(mLastPosition, InRootSpace(node()));
    if (moved <= mMinVertexDistance) return false;
    if (moved > mMaxVertexDistance || mPoints.size() < kSamplesInABend) return true;
    // FollowWeapon keeps moving the last sample, so the second of these two segments ends where
    // the tip was at the last update, not where the sample was first taken.
    const auto bend = std::span(mPoints).last(kSamplesInABend);
    return AngleBetween(bend[1].tipPosition - bend[0].tipPosition, bend[2].tipPosition - bend[1].tipPosition) >
           mMaxAngle;
}

void WeaponTrail::TakeSample() {
    mLastPosition = InRootSpace(node());
    // Smoothing overwrites entries and adds none, so room for the curve is made here. With 4
    // subdivisions the first sample adds one entry and a later one adds five.
    mNewestCopies = mPoints.empty() ? 1 : 1 + mSubdivisions;
    mSmoothedPoints.insert(mSmoothedPoints.end(), mNewestCopies, PresentPoint());
    mPoints.push_back(PresentPoint());
    if (mPoints.size() >= kSamplesInASpline) SmoothNewestSamples();
}

void WeaponTrail::SmoothNewestSamples() {
    const auto newest = std::span(mPoints).last(kSamplesInASpline);
    std::array<Vec3, kSamplesInASpline> bases;
    std::array<Vec3, kSamplesInASpline> tips;
    std::ranges::transform(newest, bases.begin(), &Point::basePosition);
    std::ranges::transform(newest, tips.begin(), &Point::tipPosition);
    const auto basePath = Interpolate::NewCatmullRom(bases, mSubdivisions, false);
    const auto tipPath = Interpolate::NewCatmullRom(tips, mSubdivisions, false);

    const int count = static_cast<int>(basePath.size());
    const int first = static_cast<int>(mSmoothedPoints.size()) - count;
    // Expiry may have left fewer entries than the path has points. With 16 points and 14 entries,
    // first is -2, so the loop starts at step 2 and writes entry 0.
    for (int step = std::max(0, -first); step < count; ++step) {
        // Spreading the times evenly lets the curve's entries expire one by one from the old end.
        const double time = std::lerp(newest.front().timeCreated, newest.back().timeCreated, 1.0 * step / count);
        mSmoothedPoints[first + step] = {time, basePath[step], tipPath[step]};
    }
    mNewestCopies = 0;
}

// The copies of an unsmoothed sample follow with it, so that no spoke of the strip stays behind.
void WeaponTrail::FollowWeapon() {
    const auto follow = [this](Point& point) { point = {point.timeCreated, InRootSpace(*mBase), InRootSpace(*mTip)}; };
    if (!mPoints.empty()) follow(mPoints.back());
    // After smoothing there are no copies left, but the very last entry must still follow the
    // weapon.
    const size_t following = std::max<size_t>(mNewestCopies, 1);
    for (Point& point : std::span(mSmoothedPoints).last(std::min(following, mSmoothedPoints.size()))) follow(point);
}

Geometry WeaponTrail::BuildStrip() const {
    Geometry strip;
    const auto count = static_cast<uint32_t>(mSmoothedPoints.size());
    for (uint32_t index = 0; index < count; ++index) {
        const Point& point = mSmoothedPoints[index];
        const float age = AgeShare(point);
        // Each end grows by half the size: a size of 0.5 adds a quarter of the spoke's length at
        // the base and at the tip.
        const Vec3 flare = (point.tipPosition - point.basePosition) * (mSizes.empty() ? 0 : Ramp(mSizes, age) / 2);
        const float u = static_cast<float>(index) / count;
        const uint32_t base = 2 * index;
        strip.positions.insert(strip.positions.end(), {point.basePosition - flare, point.tipPosition + flare});
        strip.colors.insert(strip.colors.end(), 2, mColors.empty() ? Lerp(kWhite, Color(0), age) : Ramp(mColors, age));
        strip.uvs.insert(strip.uvs.end(), {Vec2(u, 0), Vec2(u, 1)});
        // Entry i owns vertices 2i (base) and 2i + 1 (tip). Entry 1 adds the triangles 0, 1, 2 and
        // 3, 2, 1, which wind the same way.
        if (index > 0) strip.indices.insert(strip.indices.end(), {base - 2, base - 1, base, base + 1, base, base - 1});
    }
    return strip;
}

float WeaponTrail::AgeShare(const Point& point) const {
    // Subtracting in double before narrowing keeps short ages exact when the clock has run for
    // long.
    return static_cast<float>(Clock::time() - point.timeCreated) / mLifeTime;
}

WeaponTrail::Point WeaponTrail::PresentPoint() const {
    return {Clock::time(), InRootSpace(*mBase), InRootSpace(*mTip)};
}

Vec3 WeaponTrail::InRootSpace(const Node& place) const {
    return root ? root->PointToLocal(place.position()) : place.position();
}

}  // namespace rumble
