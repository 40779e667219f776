/*
 * Paints a sprite or a plain rectangle, either as up to nine slices or as a ring of triangles
 * around the centre. Both start from shownArea(), which may be smaller than the rectangle to keep
 * the sprite's proportions. A partial fill cuts the picture off and does not squeeze it.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasPainter.h"

namespace rumble {
namespace {

const Area kWhole{{0, 0}, {1, 1}};
// Eighths of a turn put every corner of the square on a wedge's boundary, so each wedge's outer
// edge is straight.
constexpr int kRingWedges = 8;

Area FilledShare(Image::FillFrom from, float fill) {
    switch (from) {
        case Image::FillFrom::right: return {{1 - fill, 0}, {1, 1}};
        case Image::FillFrom::bottom: return {{0, 0}, {1, fill}};
        case Image::FillFrom::top: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

/// Where a clock's hand meets the edge of the unit square.
Vec2 RimPoint(float turns) {
    const float angle = turns * glm::two_pi<float>();
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the hand out to the square's edge: 0 turns give
    // (0.5, 1), an eighth gives (1, 1) and a quarter gives (1, 0.5).
    return (hand / std::max(std::abs(hand.x), std::abs(hand.y)) + 1.0f) / 2.0f;
}

}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    mSprite = std::move(sprite);
    // Sets an image that was given null apart from one that never had a sprite, which paints as a
    // plain rectangle.
    mBlank = !mSprite;
}

void Image::SizeToSprite() {
    if (mSprite) rect().setSize(mSprite->size());
}

Area Image::shownArea() const {
    Area area = rect().area();
    if (!mKeepAspect || !mSprite) return area;
    const Vec2 room = area.size() / mSprite->size();
    // The tighter axis decides: a 100 by 50 sprite in a 300 by 300 rectangle has room for 3 and 6,
    // and shows as 300 by 150.
    const Vec2 half = mSprite->size() * std::min(room.x, room.y) / 2.0f;
    return {area.center() - half, area.center() + half};
}

void Image::Paint(CanvasPainter& painter) const {
    if (mBlank || mFill == 0 || rect().area().empty()) return;
    painter.UsePicture(mSprite ? mSprite->texture().get() : nullptr);
    mFillFrom == FillFrom::ring ? PaintRing(painter) : PaintSlices(painter);
}

void Image::PaintSlices(CanvasPainter& painter) const {
    const Area area = shownArea();
    const Area filled = area.Part(FilledShare(mFillFrom, mFill));
    const Vec4 border = mSprite ? mSprite->border() : Vec4(0);
    const Vec2 pixels = mSprite ? mSprite->size() : kWhole.max;
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // Both axes shrink alike, so that corners stay round.
    const Vec2 room = area.size() / glm::max(low + high, glm::epsilon<float>());
    // Borders of 20 and 20 in a width of 30 give 0.75, so they shrink to 15 each.
    const float scale = std::min({mBorderScale, room.x, room.y});
    const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    // Not scaled, since the border's place in the texture stays the same however small it is
    // drawn.
    const Vec2 uvs[] = {kWhole.min, low / pixels, kWhole.max - high / pixels, kWhole.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* at) {
                return Area{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            const Area slice = cell(cuts);
            const Area shown = slice.Overlap(filled);
            if (shown.empty()) continue;
            // A slice that is filled to 40 of its 100 units shows the first 40% of its part of the
            // texture.
            const Area share{(shown.min - slice.min) / slice.size(), (shown.max - slice.min) / slice.size()};
            painter.AddQuad(shown, cell(uvs).Part(share), color());
        }
    }
}

void Image::PaintRing(CanvasPainter& painter) const {
    const Area area = shownArea();
    for (float wedge = 0; wedge < mFill * kRingWedges; ++wedge) {
        // The last wedge is cut short: a fill of 0.3 draws three, the third from 0.25 to 0.3 and
        // not to 0.375.
        const float end = std::min((wedge + 1) / kRingWedges, mFill);
        painter.AddTriangle(area, kWhole, {kWhole.center(), RimPoint(wedge / kRingWedges), RimPoint(end)}, color());
    }
}

void Image::Read(Fields& fields) {
    Graphic::Read(fields);
    if (fields("sprite", mSprite)) rect().SuggestSize(mSprite->size());
    fields("keepAspect", mKeepAspect);
    fields("fillFrom", mFillFrom);
    fields("fill", mFill);
    fields("borderScale", mBorderScale);
}

}  // namespace rumble
