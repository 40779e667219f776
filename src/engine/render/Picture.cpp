/*
 * Reads and writes PNG files through stb, turning the rows over in both directions, so that a
 * picture in memory starts with its bottom row.
 */
#include "engine/render/Picture.h"

#include "engine/core/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace rumble {
namespace {

/// Files hold the top row first.
std::vector<Pixel> UpsideDown(const Pixel* pixels, IVec2 size) {
    std::vector<Pixel> flipped;
    flipped.reserve(size.x * size.y);
    // Counts down to 1 and copies row - 1, so a height of 3 gives rows 2, 1, 0 and a height of 0
    // gives none.
    for (int row = size.y; row > 0; --row)
        flipped.insert(flipped.end(), pixels + (row - 1) * size.x, pixels + row * size.x);
    return flipped;
}

}  // namespace

Picture Picture::Filled(IVec2 size, Pixel pixel) { return {size, std::vector<Pixel>(size.x * size.y, pixel)}; }

Picture Picture::ReadPng(const FilePath& file) {
    const std::string bytes = Files::Read(file);
    IVec2 size;
    // Asking for sizeof(Pixel) channels makes stb convert whatever the file holds, so the bytes
    // can be read as pixels. The pointer frees stb's buffer on every way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!decoded) throw Error("not a picture: {}", stbi_failure_reason());
    return {size, UpsideDown(reinterpret_cast<const Pixel*>(decoded.get()), size)};
}

void Picture::WritePng(const FilePath& file) const {
    if (!stbi_write_png(file.c_str(), size.x, size.y, sizeof(Pixel), UpsideDown(pixels.data(), size).data(), 0))
        throw Error("cannot write {}", file.string());
}

}  // namespace rumble
