#pragma once

#include "engine/core/Ref.h"
#include "engine/render/assets/Picture.h"
#include "engine/render/assets/SpriteOutline.h"

#include <memory>
#include <span>

namespace rumble {

class Fields;

/// A picture to draw with. One from a file reaches the graphics card with the next frame drawn after it loads, and
/// then lets go of its pixels in main memory unless it is kept readable; any other when it is first drawn. A clear
/// one lets go of them too, and then keeps only the rectangles that have changed since the card last saw them.
class Texture : public Object {
public:
    enum class Wrap { clamp, repeat };
    /// What the card keeps of each pixel: its colour and cover, or only its cover, which draws as white.
    enum class Format { color, cover };

    static constexpr std::string_view kExtension = ".png";
    /// A ".texture" file beside the picture may give "border", "wrap" and "mipmaps".
    static std::shared_ptr<Texture> Load(const FilePath& file);

    /// A clear texture without mipmaps, to be filled by `Update`. One of covers keeps none in main memory once drawn.
    explicit Texture(IVec2 size, Format format = Format::color);
    explicit Texture(Picture picture, bool mipmaps = false);

    IVec2 size() const { return mSize; }
    /// The nine-slice margins in pixels: left, bottom, right, top.
    Vec4 border() const { return mBorder; }
    Wrap wrap() const { return mWrap; }
    void setWrap(Wrap wrap) { mWrap = wrap; }
    bool mipmaps() const { return mMipmaps; }
    Format format() const { return mFormat; }
    /// Empty once a file's texture has let go of its pixels.
    const Picture& picture() const { return mPicture; }
    /// Keeps a file's pixels in main memory, for `Sample`, and leaves it off the graphics card until it is drawn.
    void keepReadable() { mReadable = true; }

    /// The shape that holds its pixels that are not clear. A picture with mipmaps keeps it when it lets go of its
    /// pixels; any other, and one that had already let go, gives the whole square.
    const SpriteOutline& outline() const;

    /// Blends the four nearest pixels, as drawing does.
    Color Sample(Vec2 uv) const;
    /// Replaces a rectangle; `pixels` holds its rows, the bottom one first. A clear texture that the card has keeps
    /// only the rectangle until the card gets it.
    void Update(IVec2 origin, IVec2 area, std::span<const Pixel> pixels);
    /// The same for a texture of covers.
    void Update(IVec2 origin, IVec2 area, std::span<const uint8_t> covers);

    /// The textures loaded from files since the last call, that are still in use and not kept readable.
    static std::vector<std::shared_ptr<Texture>> TakeLoaded();

    void Read(Fields& fields);

protected:
    /// Pixels that only the graphics card holds.
    struct Unfilled {};
    Texture(IVec2 size, Unfilled);

private:
    friend class GpuStore;

    /// Pixels that the graphics card has yet to get, over what it holds: for a texture of covers, only `covers`.
    struct Patch {
        IVec2 origin;
        IVec2 area;
        std::vector<Pixel> pixels;
        std::vector<uint8_t> covers;
    };

    Color Texel(IVec2 point) const;
    /// Checks that an update of so many values fits the texture, and tells whether it is to wait for the card.
    bool CheckUpdate(IVec2 origin, IVec2 area, size_t values, Format format);
    void AddPatch(Patch patch);
    /// After the graphics card has them, unless something may still read them.
    void ReleasePixels() const;

    IVec2 mSize;
    mutable Picture mPicture;
    mutable std::optional<SpriteOutline> mOutline;
    bool mFromFile = false;
    /// Made clear, to be filled by `Update`.
    bool mClear = false;
    bool mReadable = false;
    Vec4 mBorder{0};
    Wrap mWrap = Wrap::clamp;
    Format mFormat = Format::color;
    bool mMipmaps = false;
    /// The rows from x up to y have changed since the graphics card saw them.
    mutable IVec2 mStaleRows{0, 0};
    mutable std::vector<Patch> mPatches;
};

/// A texture that a camera draws into. Its pixels exist only on the graphics card.
class RenderTexture final : public Texture {
public:
    /// One from a pool, to which it returns when its last user lets go of it.
    static std::shared_ptr<RenderTexture> Temporary(IVec2 size);

    explicit RenderTexture(IVec2 size);
};

}  // namespace rumble
