/*
 * Works out points on Catmull-Rom curves one at a time, turning an index into a segment and a
 * fraction of it.
 */
#include "race/rider/Interpolate.h"

#include <glm/gtx/spline.hpp>

namespace rumble::Interpolate {

Vec3 CatmullRom(const Vec3& previous, const Vec3& start, const Vec3& end, const Vec3& next, float elapsedTime,
                float duration) {
    return glm::catmullRom(previous, start, end, next, elapsedTime / duration);
}

Vec3 CatmullRomAt(std::span<const Vec3> points, int slices, bool loop, size_t index) {
    const int count = static_cast<int>(points.size());
    // With 3 slices a segment has 4 steps, so on a long enough path index 6 lies in segment 1 at
    // 2/4, halfway from point 1 to point 2.
    const size_t steps = slices + 1;
    const int start = static_cast<int>(index / steps % count);
    // An open path repeats its ends for the neighbours that it lacks.
    const auto at = [&](int point) { return points[loop ? (point + count) % count : std::clamp(point, 0, count - 1)]; };
    return CatmullRom(at(start - 1), at(start), at(start + 1), at(start + 2), index % steps, steps);
}

}  // namespace rumble::Interpolate
