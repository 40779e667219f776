/*
 * Places a node's rectangle between two anchors in the rectangle above it. That gives mSpan, the
 * distance between the anchors, and mOrigin, the local position where the anchored position is
 * zero. Measure() takes both in without moving the node, so the anchored position changes;
 * Follow() keeps the anchored position and moves the node instead. Follow() and the size setters
 * also pass the change down the tree, so that the rectangles below keep up.
 */
#include "engine/ui/Rect.h"

#include "engine/core/JsonDocument.h"
#include "engine/scene/Fields.h"

namespace rumble {
namespace {

enum class Stretch { fill, fillBottom, fillMiddle, fillTop, fillLeft, fillCenter, fillRight };

// In the order of Stretch, whose values index this table.
const Area kStretchedAnchors[] = {{{0, 0}, {1, 1}}, {{0, 0}, {1, 0}},       {{0, 0.5f}, {1, 0.5f}}, {{0, 1}, {1, 1}},
                                  {{0, 0}, {0, 1}}, {{0.5f, 0}, {0.5f, 1}}, {{1, 0}, {1, 1}}};

template <class T>
T Converted(Fields& fields, const Json& json) {
    T value{};
    fields.Convert(json, value);
    return value;
}

Vec2 PointOf(Fields& fields, const Json& json) {
    return json.is_string() ? ShareOf(Converted<Spot>(fields, json)) : Converted<Vec2>(fields, json);
}

/// Two corners from four numbers, or the same point twice.
Area CornersOf(Fields& fields, const Json& json) {
    if (std::ssize(json) != Vec4::length()) return {PointOf(fields, json), PointOf(fields, json)};
    const Vec4 sides = Converted<Vec4>(fields, json);
    return {{sides.x, sides.y}, {sides.z, sides.w}};
}

Area AnchorsOf(Fields& fields, const Json& json) {
    const auto stretch = json.is_string() ? ParseEnum<Stretch>(json.get<std::string>()) : std::nullopt;
    return stretch ? kStretchedAnchors[static_cast<int>(*stretch)] : CornersOf(fields, json);
}

/// The rectangle that a node's children hang in.
Area AreaWithin(const Node* node) {
    if (!node) return {};
    if (const Rect* rect = node->Find<Rect>()) return rect->area();
    const Area above = AreaWithin(node->parent());
    // Recentred on zero, because a node without a Rect has only a size to hand on: 0 to 100
    // becomes -50 to 50.
    return above.Moved(-above.center());
}

}  // namespace

void Rect::setSizeDelta(Vec2 delta) {
    mSizeIsGiven = true;
    if (std::exchange(mSizeDelta, delta) != delta) MakeChildrenFollow(node());
}

void Rect::SuggestSize(Vec2 size) {
    if (mSizeIsGiven) return;
    // A stretched axis keeps its delta, since a suggested size would be added to the span there.
    mSizeDelta = glm::mix(size, mSizeDelta, stretched());
    MakeChildrenFollow(node());
}

void Rect::setPivot(Vec2 pivot) {
    mPivot = pivot;
    Follow();
}

void Rect::setAnchors(const Area& shares) {
    mAnchors = shares;
    Follow();
}

Vec2 Rect::anchoredPosition() const { return Vec2(node().localPosition()) - mOrigin; }

void Rect::setAnchoredPosition(Vec2 position) {
    node().setLocalPosition({mOrigin + position, node().localPosition().z});
}

void Rect::setOffsets(Vec2 min, Vec2 max) {
    setSizeDelta(max - min);
    setAnchoredPosition(min + mSizeDelta * mPivot);
}

Tween Rect::MoveAnchored(Vec2 to, float seconds) {
    const Ref<Rect> self = this;
    return Tween::Value(
        &node(), [self] { return self->anchoredPosition(); }, [self](Vec2 at) { self->setAnchoredPosition(at); }, to,
        seconds);
}

Tween Rect::MoveAnchored(Tween::Axis axis, float to, float seconds) {
    const Ref<Rect> self = this;
    const int index = static_cast<int>(axis);
    const auto set = [self, index](float value) {
        // Read afresh at each step, so that the other axis may move meanwhile.
        Vec2 position = self->anchoredPosition();
        position[index] = value;
        self->setAnchoredPosition(position);
    };
    return Tween::Value(
        &node(), [self, index] { return self->anchoredPosition()[index]; }, set, to, seconds);
}

void Rect::Read(Fields& fields) {
    // Taken before the anchors and pivot change, so that without "at" the current offset is kept.
    Vec2 at = anchoredPosition();
    fields("at", at);
    if (const Json* anchor = fields.Take("anchor")) mAnchors = AnchorsOf(fields, *anchor);
    if (const Json* pivot = fields.Take("pivot")) mPivot = PointOf(fields, *pivot);
    mSizeIsGiven |= fields("size", mSizeDelta);
    // An image that was read first has suggested its size for both axes.
    if (!mSizeIsGiven) mSizeDelta = glm::mix(mSizeDelta, Vec2(0), stretched());
    // Must come before setAnchoredPosition(), which adds the mOrigin found here.
    Measure();
    setAnchoredPosition(at);
    ReadInset(fields);
}

void Rect::ReadInset(Fields& fields) {
    const Json* inset = fields.Take("inset");
    if (!inset) return;
    const Area margins = CornersOf(fields, *inset);
    const Vec2 lost = (margins.min + margins.max) * Vec2(stretched());
    mSizeDelta -= lost;
    // With margins [30, 0, 10, 0], a span of 400 and a central pivot, the width falls by 40 and
    // the pivot moves by 30 - 20 = 10, which puts the edges at 30 and 390.
    setAnchoredPosition(anchoredPosition() + margins.min * Vec2(stretched()) - lost * mPivot);
}

void Rect::OnTreeChanged() { Measure(); }

/// Takes in the parent's rectangle, and leaves the node where it is.
void Rect::Measure() {
    const Area between = AreaWithin(node().parent()).Part(mAnchors);
    mOrigin = between.At(mPivot);
    if (std::exchange(mSpan, between.size()) != between.size()) MakeChildrenFollow(node());
}

void Rect::Follow() {
    // Needed before mOrigin is replaced: if the origin goes from 200 to 300 and this is -10, the
    // node moves from 190 to 290.
    const Vec2 anchored = anchoredPosition();
    const Area between = AreaWithin(node().parent()).Part(mAnchors);
    mSpan = between.size();
    if (std::exchange(mOrigin, between.At(mPivot)) != between.At(mPivot)) setAnchoredPosition(anchored);
    // Done even if the span is the same, since a new pivot shifts the area() that the children
    // hang in.
    MakeChildrenFollow(node());
}

void Rect::MakeChildrenFollow(const Node& parent) {
    for (const Node& child : parent.children()) {
        Rect* rect = child.Find<Rect>();
        // Each branch stops at its first Rect, whose Follow() goes on from there.
        rect ? rect->Follow() : MakeChildrenFollow(child);
    }
}

}  // namespace rumble
