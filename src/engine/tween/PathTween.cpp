/*
 * Moves a node along a Catmull-Rom curve through the points of a template. Read prepares the
 * points, Play starts the tween, and OffsetAt gives the place on the curve at each step.
 */
#include "engine/tween/PathTween.h"

#include "engine/scene/Fields.h"

#include <glm/gtx/spline.hpp>

namespace rumble {

void PathTween::Read(Fields& fields) {
    fields("points", mPoints);
    if (mPoints.empty()) throw Error("a path needs points");
    // The curve starts where the node stands, and there are at least two points, as OffsetAt
    // requires.
    mPoints.insert(mPoints.begin(), kZero);
    fields("facesForward", mFacesForward);
    mTiming.Read(fields);
}

void PathTween::Play() {
    // A call during play, or during the delay before it, changes nothing.
    if (mTween.running()) return;
    const auto move = [this, origin = node().localPosition()](float progress) {
        constexpr float kGlance = 0.005f;
        node().setLocalPosition(origin + OffsetAt(progress));
        // Looks along the line between two close points on the curve. At the ends OffsetAt clamps
        // one of them to the node's own place.
        if (mFacesForward) node().setLocalRotation(Facing(OffsetAt(progress + kGlance) - OffsetAt(progress - kGlance)));
    };
    // NOLINTNEXTLINE(performance-no-automatic-move): each play of the tween takes its own copy.
    mTween = mTiming.Apply(Tween::Custom(this, mTiming.seconds, [move](bool) { return move; }));
}

Vec3 PathTween::OffsetAt(float progress) const {
    const int last = static_cast<int>(mPoints.size()) - 1;
    const float along = Clamp01(progress) * static_cast<float>(last);
    // With four points, progress 0.5 gives 1.5: halfway through span 1. At progress 1 the limit
    // keeps span 2 and lets its fraction reach 1. Spans take equal time, whatever their length.
    const int span = std::min(static_cast<int>(along), last - 1);
    const auto point = [&](int step) { return mPoints[std::clamp(span + step, 0, last)]; };
    return glm::catmullRom(point(-1), point(0), point(1), point(2), along - static_cast<float>(span));
}

}  // namespace rumble
