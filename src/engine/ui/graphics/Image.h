#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Sprite.h"

namespace rumble {

/// A sprite, nine-sliced if it has a border. Besides a `Graphic`'s "color" and "hit":
///
///   sprite       a name in "UI/game". Without one the image is a plain rectangle of its colour.
///   keepAspect   true fits the sprite inside the rectangle, undistorted
///   fillFrom     "left" (the default), "right", "bottom", "top", or "ring": clockwise from the top
///   fill         the share that shows, 0 to 1
///   borderScale  scales the nine-slice border. It also shrinks by itself where the rectangle is too small for it.
class Image final : public Graphic {
public:
    enum class FillFrom { left, right, bottom, top, ring };

    const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
    /// An image given null shows nothing.
    void setSprite(std::shared_ptr<Sprite> sprite);
    /// Gives the rectangle the sprite's own size.
    void SizeToSprite();

    float fill() const { return mFill; }
    void setFill(float fill) { mFill = Clamp01(fill); }

    void Paint(CanvasPainter& painter) const override;
    void Read(Fields& fields) override;

private:
    Area shownArea() const;
    void PaintSlices(CanvasPainter& painter) const;
    void PaintRing(CanvasPainter& painter) const;

    std::shared_ptr<Sprite> mSprite;
    FillFrom mFillFrom = FillFrom::left;
    float mFill = 1;
    float mBorderScale = 1;
    bool mKeepAspect = false;
    bool mBlank = false;
};

}  // namespace rumble
