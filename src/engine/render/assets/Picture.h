#pragma once

#include "engine/core/files/Files.h"
#include "engine/core/math/Math.h"

#include <vector>

namespace rumble {

/// Red, green, blue and opacity; the colour is not multiplied by the opacity.
using Pixel = glm::vec<4, uint8_t>;

/// Pixels in main memory, the bottom row first.
struct Picture {
    static Picture Filled(IVec2 size, const Pixel& pixel);
    static Picture ReadPng(const FilePath& file);
    void WritePng(const FilePath& file) const;

    Color at(IVec2 point) const { return Color(pixels.at(point.y * size.x + point.x)) / 255.0f; }
    /// The next level of a mipmap chain, half as large on each side but at least 1. It blends the pixels nearest to
    /// each new pixel's centre, as a graphics card does when it makes the level itself.
    Picture Halved() const;

    IVec2 size{0, 0};
    std::vector<Pixel> pixels;
};

}  // namespace rumble
