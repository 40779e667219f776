#pragma once

#include "engine/core/Math.h"

#include <limits>
#include <ranges>
#include <span>

/// Smooth curves through given points.
namespace rumble::Interpolate {

/// A point on the curve from `start`, at time 0, to `end`, at `duration`.
Vec3 CatmullRom(const Vec3& previous, const Vec3& start, const Vec3& end, const Vec3& next, float elapsedTime,
                float duration);

/// One element of the sequence below.
Vec3 CatmullRomAt(std::span<const Vec3> points, int slices, bool loop, size_t index);

/// The points in turn, with `slices` more between each two; a loop goes round without end.
/// Each is worked out as it is read, so `points` must last that long.
inline auto NewCatmullRom(std::span<const Vec3> points, int slices, bool loop) {
    const size_t count = points.size() < 2 ? 0
                         : loop            ? std::numeric_limits<size_t>::max()
                                           : 1 + (points.size() - 1) * (slices + 1);
    return std::views::iota(size_t{0}, count) |
           std::views::transform([=](size_t index) { return CatmullRomAt(points, slices, loop, index); });
}

}  // namespace rumble::Interpolate
