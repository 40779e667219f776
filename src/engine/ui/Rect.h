#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Area.h"

namespace rumble {

/// A node's rectangle in the interface, in canvas units with +y up. It hangs between two anchors in its
/// parent's rectangle and follows them; a parent without a `Rect` hands on the size of the one above it.
/// The node's local position is where the pivot is, so code and tweens may set either that or `anchoredPosition`.
///
///     "Rect": {"anchor": "top", "at": [0, -80], "size": [400, 60]}
///     "Rect": {"anchor": "fill", "inset": 20}
///
///   anchor   "center" (the default), "top", "bottom", "left", "right", "topLeft", "topRight", "bottomLeft",
///            "bottomRight"; or stretched: "fill", "fillTop", "fillMiddle", "fillBottom" (full width),
///            "fillLeft", "fillCenter", "fillRight" (full height); or shares [minX, minY, maxX, maxY]
///   pivot    one of the nine places, or shares [x, y]. The default is the centre, WHATEVER the anchor.
///   at       the pivot's offset from the anchor
///   size     [width, height]; along a stretched axis it is added to the span (give 0). Default: an image's own, else
///   0. inset    margins along the stretched axes: one number, [x, y] or [left, bottom, right, top]
class Rect final : public Component {
public:
    static constexpr bool kActivatesFirst = true;

    Vec2 size() const { return mSpan + mSizeDelta; }
    void setSize(Vec2 size) { setSizeDelta(size - mSpan); }
    float width() const { return size().x; }
    void setWidth(float width) { setSize({width, height()}); }
    float height() const { return size().y; }
    void setHeight(float height) { setSize({width(), height}); }
    /// How much larger it is than the span between its anchors: the size itself, unless it is stretched.
    Vec2 sizeDelta() const { return mSizeDelta; }
    void setSizeDelta(Vec2 delta);
    /// Takes this size unless the template gives one.
    void SuggestSize(Vec2 size);

    /// In the node's own space.
    Area area() const { return {-mPivot * size(), (1.0f - mPivot) * size()}; }
    Vec2 pivot() const { return mPivot; }
    /// Both setters keep the anchored position and the size delta.
    void setPivot(Vec2 pivot);
    void setAnchors(const Area& shares);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    /// The bottom left corner's offset from the lower anchor, and the top right corner's from the upper.
    Vec2 offsetMin() const { return anchoredPosition() - mSizeDelta * mPivot; }
    Vec2 offsetMax() const { return offsetMin() + mSizeDelta; }
    void setOffsets(Vec2 min, Vec2 max);

    /// Tweens the anchored position. The tween's target is the node, as with its other moves.
    Tween MoveAnchored(Vec2 to, float seconds);
    Tween MoveAnchored(Tween::Axis axis, float to, float seconds);

    void Read(Fields& fields) override;
    void OnCreate() override { Measure(); }
    void OnTreeChanged() override;

private:
    glm::bvec2 stretched() const { return glm::notEqual(mAnchors.min, mAnchors.max); }
    void ReadInset(Fields& fields);
    void Measure();
    void Follow();
    static void MakeChildrenFollow(const Node& parent);

    Area mAnchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mSizeDelta{0, 0};
    /// The distance between the anchors, and the local position at which the anchored position is zero.
    Vec2 mSpan{0, 0};
    Vec2 mOrigin{0, 0};
    bool mSizeIsGiven = false;
};

}  // namespace rumble
