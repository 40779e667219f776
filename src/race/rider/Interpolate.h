#pragma once

#include "engine/core/math/Math.h"

#include <limits>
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
class CatmullRomPath {
public:
    CatmullRomPath(std::span<const Vec3> points, int slices, bool loop)
        : mPoints(points), mSlices(slices), mLoop(loop) {}

    size_t size() const {
        return mPoints.size() < 2 ? 0
               : mLoop            ? std::numeric_limits<size_t>::max()
                                  : 1 + (mPoints.size() - 1) * (mSlices + 1);
    }
    bool empty() const { return size() == 0; }
    Vec3 operator[](size_t index) const { return CatmullRomAt(mPoints, mSlices, mLoop, index); }

private:
    std::span<const Vec3> mPoints;
    int mSlices;
    bool mLoop;
};

inline CatmullRomPath NewCatmullRom(std::span<const Vec3> points, int slices, bool loop) {
    return {points, slices, loop};
}

}  // namespace rumble::Interpolate
