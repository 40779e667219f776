/*
 * Keeps the main-memory side of textures: their pixels, and the changes recorded since. An update
 * of colours becomes a patch if the texture began clear and holds no pixels here; otherwise it is
 * written into mPicture and its rows are marked stale. Covers are only ever patches. ReleasePixels
 * drops the pixels, after which Texel throws, so whatever needs them must come before it. Files
 * just loaded wait in one list for TakeLoaded, and render targets are reused from another.
 */
#include "engine/render/assets/Texture.h"

#include "engine/scene/Fields.h"

namespace rumble {
namespace {

PerRun<std::vector<std::shared_ptr<RenderTexture>>> sPool;
// Weak, so that waiting here does not keep alive a texture that nobody uses.
PerRun<std::vector<std::weak_ptr<Texture>>> sLoaded;

}  // namespace

std::shared_ptr<Texture> Texture::Load(const FilePath& file) {
    auto texture = std::make_shared<Texture>(Picture::ReadPng(file), true);
    // "tree.png" takes its settings from "tree.texture" beside it. Without that file the defaults
    // stand, with mipmaps on.
    const FilePath sidecar = FilePath(file).replace_extension(".texture");
    if (std::filesystem::exists(sidecar)) Fields::ReadFile(sidecar, *texture);
    texture->mFromFile = true;
    sLoaded->push_back(texture);
    return texture;
}

std::vector<std::shared_ptr<Texture>> Texture::TakeLoaded() {
    std::vector<std::shared_ptr<Texture>> loaded;
    // The exchange empties the list, so a texture is handed over once at most. One that is
    // readable by now is dropped from the list too, and does not come up again.
    for (const std::weak_ptr<Texture>& texture : std::exchange(*sLoaded, {})) {
        if (auto alive = texture.lock(); alive && !alive->mReadable) loaded.push_back(std::move(alive));
    }
    return loaded;
}

Texture::Texture(IVec2 size, Format format) : mSize(glm::max(size, 1)), mClear(true), mFormat(format) {
    if (format == Format::color) {
        mPicture = Picture::Filled(mSize, Pixel(0));
    } else {
        // Its covers start as one clear patch, which leaves main memory with the first draw.
        mPatches.push_back({.origin = IVec2(0), .area = mSize, .covers = std::vector<uint8_t>(mSize.x * mSize.y)});
    }
}
Texture::Texture(Picture picture, bool mipmaps)
    : mSize(picture.size), mPicture(std::move(picture)), mMipmaps(mipmaps) {}
// Makes neither pixels nor a patch; a first update of colours creates the pixels.
Texture::Texture(IVec2 size, Unfilled) : mSize(glm::max(size, 1)) {}

void Texture::ReleasePixels() const {
    // A single pixel costs nothing to keep, and the painter looks at it to tell a plain map from a real one.
    if (!(mFromFile || mClear) || mReadable || mSize == IVec2(1)) return;
    // The outline is worked out from the pixels, so it has to be made before they go. Without
    // mipmaps it is not made here, and if nobody asked for it earlier, outline() gives the whole
    // square from then on.
    if (mMipmaps) outline();
    mPicture = Picture{};
}

const SpriteOutline& Texture::outline() const {
    if (!mOutline && !mPicture.pixels.empty()) mOutline = SpriteOutline::Of(mPicture);
    return mOutline ? *mOutline : SpriteOutline::Square();
}

void Texture::Read(Fields& fields) {
    fields("border", mBorder);
    fields("wrap", mWrap);
    fields("mipmaps", mMipmaps);
}

Color Texture::Texel(IVec2 point) const {
    if (mPicture.pixels.empty()) throw Error("a texture's pixels are only on the graphics card");
    // In C++ the remainder of a negative number is negative, hence the second one: at a width of
    // 4, -1 stays -1, then becomes 3.
    if (mWrap == Wrap::repeat) return mPicture.at((point % size() + size()) % size());
    return mPicture.at(glm::clamp(point, IVec2(0), size() - 1));
}

Color Texture::Sample(Vec2 uv) const {
    // Texel centres lie at half steps. At a width of 4, u = 0.5 gives 1.5, an even blend of texels
    // 1 and 2. At u = 0 the corner is -1, which Texel wraps or clamps.
    const Vec2 point = uv * Vec2(size()) - 0.5f;
    const IVec2 corner = glm::floor(point);
    const Vec2 share = glm::fract(point);
    const auto row = [&](int y) { return Lerp(Texel({corner.x, y}), Texel({corner.x + 1, y}), share.x); };
    return Lerp(row(corner.y), row(corner.y + 1), share.y);
}

// Throws before anything is changed, and otherwise tells whether a colour update must become a
// patch.
bool Texture::CheckUpdate(IVec2 origin, IVec2 area, size_t values, Format format) {
    const IVec2 end = origin + area;
    // A minimum that differs from its absolute value has a negative part, and a maximum that
    // differs from the size reaches past the edge. More values than the area needs are accepted,
    // and the callers copy only the first area.x * area.y.
    if (glm::min(origin, area) != glm::abs(glm::min(origin, area)) || glm::max(end, size()) != size() ||
        values < static_cast<size_t>(area.x) * area.y)
        throw Error("an update of {}x{} pixels does not fit its texture", area.x, area.y);
    if (format != mFormat) throw Error("an update of {}x{} pixels is not of its texture's format", area.x, area.y);
    if (mPicture.pixels.empty() && mFromFile) throw Error("a texture's pixels are only on the graphics card");
    return mPicture.pixels.empty() && mClear;
}

void Texture::AddPatch(Patch patch) {
    // What a later rectangle covers whole need not be sent.
    const IVec2 end = patch.origin + patch.area;
    // Patches that are covered only in part stay, ahead of the new one, so the list keeps the
    // order of the writes.
    std::erase_if(mPatches, [&](const Patch& earlier) {
        return glm::all(glm::greaterThanEqual(earlier.origin, patch.origin)) &&
               glm::all(glm::lessThanEqual(earlier.origin + earlier.area, end));
    });
    mPatches.push_back(std::move(patch));
}

void Texture::Update(IVec2 origin, IVec2 area, std::span<const uint8_t> covers) {
    // Its covers are only ever on the card.
    CheckUpdate(origin, area, covers.size(), Format::cover);
    AddPatch({.origin = origin, .area = area, .covers = {covers.begin(), covers.begin() + area.x * area.y}});
}

void Texture::Update(IVec2 origin, IVec2 area, std::span<const Pixel> pixels) {
    if (CheckUpdate(origin, area, pixels.size(), Format::color))
        return AddPatch({.origin = origin, .area = area, .pixels = {pixels.begin(), pixels.begin() + area.x * area.y}});
    const IVec2 end = origin + area;
    // A target's pixels are made in main memory only when something writes them there.
    if (mPicture.pixels.empty()) mPicture = Picture::Filled(size(), Pixel(0));
    // The outline was made from the old pixels; the next call of outline() makes it anew.
    mOutline.reset();
    for (int row = 0; row < area.y; ++row)
        std::copy_n(pixels.data() + row * area.x, area.x,
                    mPicture.pixels.data() + (origin.y + row) * size().x + origin.x);
    // Equal ends mean that no row is stale, so the range starts afresh at this update instead of
    // stretching from an old value. Updates of rows 2 to 4 and 8 to 9 give 2 to 10, end excluded,
    // with the untouched rows between them.
    if (mStaleRows.x == mStaleRows.y) mStaleRows = IVec2(origin.y);
    mStaleRows = {std::min(mStaleRows.x, origin.y), std::max(mStaleRows.y, end.y)};
}

RenderTexture::RenderTexture(IVec2 size) : Texture(size, Unfilled{}) {}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(IVec2 size) {
    // A count of 1 means that only the pool holds the texture. A caller therefore keeps it by
    // holding the pointer, and gives it back by letting go.
    const auto idle = [](const auto& texture) { return texture.use_count() == 1; };
    for (const auto& texture : *sPool) {
        if (idle(texture) && texture->size() == size) return texture;
    }
    // Sizes that have fallen out of use would otherwise pile up.
    std::erase_if(*sPool, idle);
    return sPool->emplace_back(std::make_shared<RenderTexture>(size));
}

}  // namespace rumble
