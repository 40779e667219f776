/*
 * Finds, for each pixel of a widened glyph, the nearest point of its edge, and stores the signed
 * distance to it as a byte. Pixels on the edge are seeded from their coverage, then two opposite
 * sweeps hand these points on from neighbour to neighbour. `Depth` may only be asked after both,
 * which the constructor sees to.
 */
#include "engine/ui/text/DistanceField.h"

namespace rumble {
namespace {

constexpr float kFull = 255;
// Stands for an edge not yet found: so far off that a seeded point always wins against it.
constexpr float kFarPixels = 1e4f;

/// For each pixel, the nearest point of the glyph's edge that has been found so far.
class EdgeSearch {
public:
    EdgeSearch(const Font::Bitmap& glyph, int margin)
        : mGlyph(glyph),
          mMargin(margin),
          mSize(glyph.size + 2 * margin),
          mNearest(mSize.x * mSize.y, Vec2(kFarPixels)) {
        for (int index = 0; index < count(); ++index) Seed(PixelAt(index));
        // The first sweep carries edge points towards higher indices and the second towards lower
        // ones. With one alone, pixels on the other side of an edge would keep the far point.
        for (int index = 0; index < count(); ++index) AskNeighbours(PixelAt(index), -1);
        for (int index = count() - 1; index >= 0; --index) AskNeighbours(PixelAt(index), 1);
    }

    int count() const { return mSize.x * mSize.y; }

    /// Positive inside the glyph.
    float Depth(int index) const {
        const float distance = glm::distance(mNearest[index], Vec2(PixelAt(index)));
        return Coverage(PixelAt(index)) > 0.5f ? distance : -distance;
    }

private:
    IVec2 PixelAt(int index) const { return {index % mSize.x, index / mSize.x}; }
    Vec2& Nearest(IVec2 pixel) { return mNearest[pixel.y * mSize.x + pixel.x]; }
    static bool Within(IVec2 at, IVec2 size) { return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y; }

    float Coverage(IVec2 pixel) const {
        const IVec2 at = pixel - mMargin;
        // The margin counts as empty, so `Seed` may look past the bitmap's border.
        return Within(at, mGlyph.size) ? mGlyph.coverage[at.y * mGlyph.size.x + at.x] / kFull : 0;
    }

    /// Along the slope of the coverage, a pixel's own coverage tells how far from its centre the edge passes.
    void Seed(IVec2 pixel) {
        if (!Within(pixel - mMargin, mGlyph.size) || Coverage(pixel) == 0) return;
        Vec2 slope(0);
        // The 0 stands twice so that the middle row and column weigh double, as in a Sobel filter.
        for (const int across : {-1, 0, 0, 1}) {
            slope.x += Coverage(pixel + IVec2(1, across)) - Coverage(pixel + IVec2(-1, across));
            slope.y += Coverage(pixel + IVec2(across, 1)) - Coverage(pixel + IVec2(across, -1));
        }
        const auto emptyAt = [&](int x, int y) { return Coverage(pixel + IVec2(x, y)) == 0; };
        // An edge that runs exactly between two pixels leaves no partial coverage, so a full pixel
        // beside an empty one counts too.
        const bool onEdge = Coverage(pixel) < 1 || emptyAt(1, 0) || emptyAt(-1, 0) || emptyAt(0, 1) || emptyAt(0, -1);
        // The slope points into the glyph. A coverage of 0.25 puts the edge 0.25 pixels inwards
        // from the centre, and 1 puts it 0.5 outwards. A slope of zero has no direction and cannot
        // be normalized.
        if (onEdge && slope != Vec2(0)) Nearest(pixel) = Vec2(pixel) + glm::normalize(slope) * (0.5f - Coverage(pixel));
    }

    void AskNeighbours(IVec2 pixel, int side) {
        Vec2& best = Nearest(pixel);
        const auto squaredWayTo = [&](Vec2 point) { return glm::dot(point - Vec2(pixel), point - Vec2(pixel)); };
        // With a side of -1 these are the four neighbours of lower index, with 1 those of higher
        // index: the ones this sweep has already settled.
        for (const IVec2& step : {IVec2(side, 0), IVec2(-1, side), IVec2(0, side), IVec2(1, side)}) {
            if (!Within(pixel + step, mSize)) continue;
            if (squaredWayTo(Nearest(pixel + step)) < squaredWayTo(best)) best = Nearest(pixel + step);
        }
    }

    const Font::Bitmap& mGlyph;
    int mMargin;
    IVec2 mSize;
    std::vector<Vec2> mNearest;
};

}  // namespace

Font::Bitmap DistanceFieldOf(const Font::Bitmap& glyph, int reach) {
    const EdgeSearch search(glyph, reach);
    Font::Bitmap field{glyph.corner - reach, glyph.size + 2 * reach};
    for (int index = 0; index < search.count(); ++index)
        field.coverage.push_back(std::lround(kFull * InverseLerp(-reach, reach, search.Depth(index))));
    return field;
}

}  // namespace rumble
