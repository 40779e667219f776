/*
 * Reads, writes and halves pictures whose rows run from the bottom up in memory and from the top
 * down in files. Halving works out the blend for each column once, then for each new row blends
 * two old rows across and the two results together. It stays in whole numbers until the final
 * division.
 */
#include "engine/render/assets/Picture.h"

#include "engine/core/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace rumble {
namespace {

/// Files hold the top row first.
std::vector<Pixel> UpsideDown(const Pixel* pixels, IVec2 size) {
    std::vector<Pixel> flipped;
    flipped.reserve(size.x * size.y);
    for (int row = size.y; row > 0; --row)
        flipped.insert(flipped.end(), pixels + (row - 1) * size.x, pixels + row * size.x);
    return flipped;
}

/// Blends in steps of 1/256, which no eye can tell from exact and which keeps halving quick enough for mid-race.
constexpr int kWeightSteps = 256;
using IVec4 = glm::ivec4;

/// Where a new pixel's centre falls among the old ones: the first of the two to blend, and the second one's weight.
struct Tap {
    int first;
    int second;
    int weight;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps;
    for (int index = 0; index < to; ++index) {
        // Pixel centres lie at half steps. From 5 pixels to 2, the centres are 0.75 and 3.25:
        // pixels 0 and 1 with weight 192 for the second, then 3 and 4 with weight 64.
        const float centre = std::max((index + 0.5f) * from / to - 0.5f, 0.0f);
        const int first = std::min(static_cast<int>(centre), from - 1);
        // At the last pixel there is no next one, so the second repeats the first and the index
        // stays in range.
        taps.push_back(
            {first, std::min(first + 1, from - 1), static_cast<int>(std::lround((centre - first) * kWeightSteps))});
    }
    return taps;
}

}  // namespace

Picture Picture::Filled(IVec2 size, const Pixel& pixel) { return {size, std::vector<Pixel>(size.x * size.y, pixel)}; }

Picture Picture::ReadPng(const FilePath& file) {
    const std::string bytes = Files::Read(file);
    IVec2 size;
    // stb gives four channels whatever the file has, which is what makes the cast to Pixel below
    // valid. The pointer frees the buffer after the copy or if that throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!decoded) throw Error("not a picture: {}", stbi_failure_reason());
    return {size, UpsideDown(reinterpret_cast<const Pixel*>(decoded.get()), size)};
}

Picture Picture::Halved() const {
    // A side of 1 stays 1, so a 4 x 1 picture goes to 2 x 1 and then 1 x 1.
    const IVec2 half = glm::max(size / 2, 1);
    const std::vector<Tap> columns = Taps(size.x, half.x);
    Picture halved{half, {}};
    halved.pixels.reserve(half.x * half.y);
    for (const Tap& row : Taps(size.y, half.y)) {
        const Pixel* low = &pixels[row.first * size.x];
        const Pixel* high = &pixels[row.second * size.x];
        for (const Tap& column : columns) {
            // Widened to ints, since a byte times 256 would not fit a byte. The result is still
            // scaled by 256.
            const auto across = [&](const Pixel* line) {
                return IVec4(line[column.first]) * (kWeightSteps - column.weight) +
                       IVec4(line[column.second]) * column.weight;
            };
            const IVec4 sum = across(low) * (kWeightSteps - row.weight) + across(high) * row.weight;
            // The weights multiply to 65536 in all, so that is the divisor, and adding half of it
            // first rounds to the nearest. The largest sum, 255 x 65536, fits an int.
            halved.pixels.emplace_back((sum + kWeightSteps * kWeightSteps / 2) / (kWeightSteps * kWeightSteps));
        }
    }
    return halved;
}

void Picture::WritePng(const FilePath& file) const {
    if (!stbi_write_png(file.c_str(), size.x, size.y, sizeof(Pixel), UpsideDown(pixels.data(), size).data(), 0))
        throw Error("cannot write {}", file.string());
}

}  // namespace rumble
