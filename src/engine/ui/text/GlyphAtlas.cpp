/*
 * Makes a distance field for each glyph once, at 64 pixels to the em, packs it into texture pages,
 * and cuts out the quad that a drawing needs. A glyph new to `SlotOf` is rendered, converted and
 * stored in `Pages`; later calls return its slot. Slots point at pages and are keyed by the font's
 * address, so neither may move while they are in use.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/core/Run.h"
#include "engine/render/assets/Texture.h"
#include "engine/ui/text/DistanceField.h"

#include <deque>
#include <map>

namespace rumble::GlyphAtlas {
namespace {

constexpr int kPixelsPerEm = 64;
constexpr int kPagePixels = 1024;
// 0.4375 / 2 * 64 = 14 pixels on either side of the edge.
constexpr int kReachPixels = kRangeEms / 2 * kPixelsPerEm;
/// Left around an edge, for its smoothing at the smallest sizes.
constexpr float kFringePixels = 3;

struct Slot {
    const Texture* page = nullptr;
    Area inPage;
    /// From the page's pixels to pixels about the glyph's origin.
    Vec2 toGlyph{0, 0};
};

/// Fills pages row by row.
class Pages {
public:
    Slot Store(const Font::Bitmap& field) {
        // This has to come first, as it may add the page that `back()` then means.
        const IVec2 at = Reserve(field.size);
        mPages.back().Update(at, field.size, field.coverage);
        return {&mPages.back(), {at, at + field.size}, field.corner - at};
    }

private:
    IVec2 Reserve(IVec2 size) {
        // A field that does not fit beside the last one starts a new row, above the tallest field
        // of the current row.
        if (mCursor.x + size.x > kPagePixels) mCursor = {0, mRowTop};
        if (mPages.empty() || mCursor.y + size.y > kPagePixels) {
            mPages.emplace_back(IVec2(kPagePixels), Texture::Format::cover);
            mCursor = {0, mRowTop = 0};
        }
        mRowTop = std::max(mRowTop, mCursor.y + size.y);
        return std::exchange(mCursor, mCursor + IVec2(size.x, 0));
    }

    // A deque, because growing at its end leaves the earlier pages where the slots point.
    std::deque<Texture> mPages;
    IVec2 mCursor{0, 0};
    int mRowTop = 0;
};

PerRun<Pages> sPages;
PerRun<std::map<std::pair<const Font*, uint32_t>, Slot>> sSlots;

const Slot& SlotOf(const Font& font, uint32_t glyph) {
    Slot& slot = (*sSlots)[{&font, glyph}];
    if (!slot.page) slot = sPages->Store(DistanceFieldOf(font.Render(glyph, kPixelsPerEm), kReachPixels));
    return slot;
}

/// Spares the middle of a race the making of its numbers and names.
void PrepareAscii() {
    for (char32_t character = '!'; character <= '~'; ++character) {
        const Font& font = Font::For(character);
        for (const Font::Glyph& glyph : font.Shape({&character, 1})) SlotOf(font, glyph.id);
    }
}

}  // namespace

Cutout Find(const Font& font, uint32_t glyph, float growthEms) {
    if (sSlots->empty()) PrepareAscii();
    const Slot& slot = SlotOf(font, glyph);
    // At most 14 - 3 = 11 pixels, or about 0.17 em, so that the smoothing still lies within the
    // field. The edge value returned falls with growth: 0.5 for none, 0.25 for 7 pixels.
    const float growth = std::min(growthEms * kPixelsPerEm, kReachPixels - kFringePixels);
    // The stored field reaches 14 pixels past the bitmap. Without growth 3 are enough, so 11 are
    // trimmed from each side.
    const Area used = slot.inPage.Grown(growth + kFringePixels - kReachPixels);
    const auto inUnitsOf = [](const Area& pixels, float unit) { return Area{pixels.min / unit, pixels.max / unit}; };
    return {slot.page, inUnitsOf(used.Moved(slot.toGlyph), kPixelsPerEm), inUnitsOf(used, kPagePixels),
            (1 - growth / kReachPixels) / 2};
}

}  // namespace rumble::GlyphAtlas
