#pragma once

#include "engine/core/math/Math.h"

#include <optional>
#include <span>
#include <vector>

/// Points, lines and curves in a plane: x to the right, y up, degrees counter-clockwise.
namespace rumble::VeskUtils {

/// Positive when `to` lies to the left of `from`.
float CalcIncludedAngle2D(Vec2 from, Vec2 to);

/// The foot of `point` on a segment and the distance to it, positive on the left.
/// False, with zeros, unless the foot lies strictly between the ends.
bool ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end, Vec2& retPoint, float& d);
/// 0 when the three are in line.
float IsPointOnLine2D(Vec2 p, Vec2 start, Vec2 end);
/// The cross product of `a` and `b`, as seen from `c`.
double mult(Vec2 a, Vec2 b, Vec2 c);

/// Where the endless lines p1 p2 and p3 p4 meet; nowhere if they are parallel.
std::optional<Vec2> CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// Touching counts.
bool IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd);
/// The left and right corners of a band along three points; zeros for any other number of points.
void CalcThreePointsIntersection2D(float width, Vec2& up, Vec2& down, std::span<const Vec2> threePoints);

/// The curve of these control points, in `precision` steps.
std::vector<Vec2> BezierCurveWithArray(int precision, std::span<const Vec2> points);
inline std::vector<Vec2> BezierCurve(int precision, std::span<const Vec2> points) {
    return BezierCurveWithArray(precision, points);
}

/// Places measured along a direction and to its left. Without a direction, every place is its origin.
class LineFrame {
public:
    LineFrame(Vec2 origin, Vec2 direction) : mOrigin(origin), mAlong(Normalized(Vec3(direction, 0))) {}

    Vec2 left() const { return {-mAlong.y, mAlong.x}; }
    Vec2 ToLocal(Vec2 point) const { return {glm::dot(point - mOrigin, mAlong), glm::dot(point - mOrigin, left())}; }
    Vec2 ToPlane(Vec2 local) const { return mOrigin + mAlong * local.x + left() * local.y; }

private:
    Vec2 mOrigin;
    Vec2 mAlong;
};

}  // namespace rumble::VeskUtils
