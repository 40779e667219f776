/*
 * Answers questions about points, lines and curves, mostly from the sign of a 2D cross product,
 * which is positive when the second vector lies to the left of the first.
 */
#include "framework/geometry/Lines.h"

namespace rumble::VeskUtils {
namespace {

/// Below this sine of their angle two sides run straight on, and their mitre would be rounding noise.
constexpr float kStraightSine = 1e-4f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Mitre(Vec2 a, Vec2 b, Vec2 c, float toTheLeft) {
    const Vec2 first = LineFrame(a, b - a).left();
    const Vec2 second = LineFrame(b, c - b).left();
    // If the first two points coincide, the first normal is zero and the second side's is used.
    if (std::abs(Cross(first, second)) < kStraightSine) return b + (first == Vec2(0) ? second : first) * toTheLeft;
    // Dividing by 1 plus the dot product keeps the corner at the given distance from both sides.
    // For (0,0), (1,0), (1,1) and 0.5 the normals are (0,1) and (-1,0), which gives (0.5,0.5).
    return b + (first + second) * toTheLeft / std::max(1 + glm::dot(first, second), FLT_EPSILON);
}

// Takes a copy because each round overwrites it: (0,0), (1,2), (2,0) at 0.5 become (0.5,1),
// (1.5,1) and then (1,1).
Vec2 BezierPoint(std::vector<Vec2> points, float t) {
    for (; points.size() > 1; points.pop_back()) {
        for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points.front();
}

}  // namespace

float CalcIncludedAngle2D(Vec2 from, Vec2 to) {
    const float angle = glm::degrees(std::atan2(std::abs(Cross(from, to)), glm::dot(from, to)));
    // Opposite vectors have no left or right and give -180.
    return Cross(from, to) > 0 ? angle : -angle;
}

bool ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end, Vec2& retPoint, float& d) {
    const LineFrame frame(start, end - start);
    const Vec2 local = frame.ToLocal(point);
    const bool between = local.x > 0 && local.x < glm::distance(start, end);
    retPoint = between ? frame.ToPlane({local.x, 0}) : Vec2(0);
    d = between ? local.y : 0;
    return between;
}

float IsPointOnLine2D(Vec2 p, Vec2 start, Vec2 end) { return Cross(start - p, end - p); }
double mult(Vec2 a, Vec2 b, Vec2 c) { return Cross(a - c, b - c); }

std::optional<Vec2> CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float turn = Cross(p2 - p1, p4 - p3);
    if (turn == 0) return std::nullopt;
    // The quotient is the share of the way from p1 to p2, and lies outside 0 to 1 when they meet
    // beyond these points.
    return p1 + (p2 - p1) * (Cross(p3 - p1, p4 - p3) / turn);
}

bool IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd) {
    // The bounding boxes must overlap. This decides for segments in one line, where all the
    // products below are 0.
    const Vec2 overlap = glm::min(glm::max(aa, bb), glm::max(cc, dd)) - glm::max(glm::min(aa, bb), glm::min(cc, dd));
    return overlap.x >= 0 && overlap.y >= 0 && mult(cc, bb, aa) * mult(bb, dd, aa) >= 0 &&
           mult(aa, dd, cc) * mult(dd, bb, cc) >= 0;
}

void CalcThreePointsIntersection2D(float width, Vec2& up, Vec2& down, std::span<const Vec2> threePoints) {
    up = down = Vec2(0);
    if (threePoints.size() != 3) return;
    up = Mitre(threePoints[0], threePoints[1], threePoints[2], width / 2);
    down = 2.0f * threePoints[1] - up;
}

std::vector<Vec2> BezierCurveWithArray(int precision, std::span<const Vec2> points) {
    std::vector<Vec2> controls(points.begin(), points.end());
    if (controls.size() < 2) return controls;
    const int steps = std::max(precision, 1);
    std::vector<Vec2> curve;
    // Both ends are included, so 4 steps give 5 points.
    for (int step = 0; step <= steps; ++step) curve.push_back(BezierPoint(controls, static_cast<float>(step) / steps));
    return curve;
}

}  // namespace rumble::VeskUtils
