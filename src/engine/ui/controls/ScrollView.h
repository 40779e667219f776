#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace rumble {

/// Lets a finger drag a content rectangle about inside the content's parent, which usually has a `Mask`. It coasts
/// and springs back from its ends, on real time. An item that handles pointers hands drags on by calling the three
/// drag steps. Content smaller than the view rests at its top left.
///
///     {"name": "ScrollView", "Rect": {"size": [600, 700]}, "ScrollView": {}, "Mask": {}, "children": [
///         {"name": "Content", "Rect": {"anchor": "fillTop", "pivot": "top", "size": [0, 900]}}]}
///
///   content      the node that moves; "Content" by default
///   horizontal   true scrolls sideways instead of up and down
class ScrollView final : public Component, public PointerHandler {
public:
    Rect& content() const { return *mContent; }

    void OnPointerDown(const PointerEvent&) override { mSpeed = 0; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { mDragging = false; }

    void Read(Fields& fields) override;
    void OnDeactivate() override { mDragging = false; }
    void OnLateFrame() override;

private:
    float position() const;
    void setPosition(float position);
    float Along(const PointerEvent& event) const;
    float Overshoot(float position) const;
    void Coast(float seconds);

    Ref<Rect> mContent;
    int mAxis = 1;
    bool mDragging = false;
    /// The content's position less the pointer's, when the drag began.
    float mGrip = 0;
    float mLastPosition = 0;
    float mSpeed = 0;
};

}  // namespace rumble
