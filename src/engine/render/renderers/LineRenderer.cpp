/*
 * Grows a ribbon point by point and draws it as a chain of textured quads. Submitting walks the
 * points in pairs, so fewer than two draw nothing.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/scene/Fields.h"

namespace rumble {

void LineRenderer::AddPoint(const Vec3& point) {
    mPoints.push_back(point);
    mBounds.Enclose(Bounds{point - mWidth, point + mWidth});
}

Vec3 LineRenderer::SidewaysAt(size_t index) const {
    // Runs from the previous point to the next, or from the point itself at either end. Both quads
    // that meet at a point thus get the same edge, without a gap.
    const Vec3 along = mPoints[std::min(index + 1, mPoints.size() - 1)] - mPoints[index > 0 ? index - 1 : 0];
    return Normalized(glm::cross(kUp, along)) * mWidth / 2.0f;
}

void LineRenderer::Submit(DrawList& list) const {
    float v = 0;
    const auto edge = [&](size_t index) {
        const Vec3 middle = mPoints[index] + kUp * mLift;
        const Vec3 sideways = SidewaysAt(index);
        return std::pair(Vertex{middle - sideways, {0, v}, mColor}, Vertex{middle + sideways, {1, v}, mColor});
    };
    for (size_t index = 1; index < mPoints.size(); ++index) {
        const auto [fromLeft, fromRight] = edge(index - 1);
        // Must come between the two edges, which read it by reference. Points 3 m apart with a
        // repeat length of 2 add 1.5.
        v += glm::distance(mPoints[index - 1], mPoints[index]) / mRepeatLength;
        const auto [toLeft, toRight] = edge(index);
        list.AddQuads({material().get()}, std::array{fromLeft, fromRight, toRight, toLeft});
    }
}

void LineRenderer::Read(Fields& fields) {
    Renderer::Read(fields);
    fields("width", mWidth);
    fields("color", mColor);
    fields("lift", mLift);
    fields("repeatLength", mRepeatLength);
}

}  // namespace rumble
