#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Area.h"

namespace rumble {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0, 0};
    /// The movement since the last event.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// The node whose handlers received the press.
    Ref<Node> pressed;
    /// The topmost node under the pointer that takes pointers, if any.
    Ref<Node> hovered;
    /// False for a mouse's other buttons.
    bool primary = true;
};

/// Inherited by a component that handles pointers; its node then takes them all over its `Rect`, with or without
/// a graphic. A press goes to the live handlers of the nearest node at or above what was hit, and so does all that
/// follows: a drag once the pointer has moved 10 pixels, the drag's end, and last the release.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

namespace Pointer {

/// The topmost node that takes pointers at a screen point, or null.
Node* HitTest(Vec2 screenPoint);
/// The node whose handlers a press there would reach, or null.
Node* ReceiverAt(Vec2 screenPoint);

// For the host.
void Dispatch();

}  // namespace Pointer
}  // namespace rumble
