/*
 * Turns the frame's touches into pointer events for components. A press finds the topmost node
 * that takes pointers, climbs to the nearest one with a live handler, and stores both in a
 * gesture. Later moves and the release go to that same receiver, wherever the pointer is by then.
 * There are two gesture slots, one for the primary button and one for the others, so `Dispatch`
 * must end an old gesture before it stores a new one.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Input.h"
#include "engine/core/Run.h"
#include "engine/scene/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/graphics/Graphic.h"

namespace rumble::Pointer {
namespace {

constexpr float kDragThresholdPixels = 10;

/// One button's way from its press to its release.
struct Gesture {
    PointerEvent event;
    bool dragging = false;
};

/// By whether the button is the primary one.
PerRun<std::array<std::optional<Gesture>, 2>> sGestures;

bool Covers(const Node& node, Vec2 screenPoint) {
    const Rect* rect = node.Find<Rect>();
    // The point is tested in the node's own space, so a rotated rectangle is hit by its true
    // shape. The check for emptiness comes first because `ScreenToLocal` gives (0, 0) for a
    // flattened node, which could lie inside the rectangle.
    return rect && !Canvas::ScreenArea(node).empty() && rect->area().Contains(Canvas::ScreenToLocal(node, screenPoint));
}

bool TakesPointers(const Node& node) {
    const Graphic* graphic = node.Find<Graphic>();
    return (graphic && graphic->live() && graphic->takesPointers()) || node.Find<PointerHandler>();
}

Node* HitAtOrBelow(Node& node, Vec2 screenPoint) {
    // Runs against the painting order: last children first, and the node itself after them.
    for (int index = node.children().size() - 1; index >= 0; --index) {
        Node& child = node.children()[index];
        const Canvas* nested = child.Find<Canvas>();
        // A live nested canvas is left out here because `HitTest` visits it separately, at its own
        // order.
        if (!child.active() || (nested && nested->live())) continue;
        if (Node* hit = HitAtOrBelow(child, screenPoint)) return hit;
    }
    const bool hit = TakesPointers(node) && Covers(node, screenPoint) && Mask::Above(node).Contains(screenPoint);
    return hit ? &node : nullptr;
}

PointerHandler* AsLiveHandler(Component* component) {
    return component && component->live() ? dynamic_cast<PointerHandler*>(component) : nullptr;
}

Node* ReceiverFor(Node* hit) {
    for (Node* node = hit; node; node = node->parent()) {
        for (Component& component : node->components()) {
            if (AsLiveHandler(&component)) return node;
        }
    }
    return nullptr;
}

void Send(const PointerEvent& event, void (PointerHandler::*step)(const PointerEvent&)) {
    if (!event.pressed) return;
    for (const Ref<Component>& component : event.pressed->components().refs()) {
        // Asked anew before each call, so a handler that an earlier one has switched off is passed
        // over.
        if (PointerHandler* handler = AsLiveHandler(component.get()))
            Guard(*component, [&] { (handler->*step)(event); });
    }
}

Gesture Press(const Touch& touch) {
    Node* hit = HitTest(touch.position);
    // The receiver and the hit may differ: pressing a label inside a button stores the button as
    // `pressed` and the label as `hovered`.
    const PointerEvent event{touch.position, {0, 0}, touch.position, ReceiverFor(hit), hit, touch.primary};
    Send(event, &PointerHandler::OnPointerDown);
    return {event};
}

void Move(Gesture& gesture, Vec2 position) {
    PointerEvent& event = gesture.event;
    event.delta = position - std::exchange(event.position, position);
    // Looked up even when the pointer rests, since nodes may move beneath it.
    event.hovered = HitTest(position);
    if (event.delta == Vec2(0)) return;
    // Measured from the press, and just until the drag begins; going back near the start doesn't
    // end it. After two moves of 6 pixels the same way, the drag begins at 12, with a delta of 6.
    if (!gesture.dragging && glm::distance(position, event.pressPosition) < kDragThresholdPixels) return;
    if (!std::exchange(gesture.dragging, true)) Send(event, &PointerHandler::OnDragBegin);
    Send(event, &PointerHandler::OnDrag);
}

// The gesture is cleared last, as the handlers are still reading its event.
void Release(std::optional<Gesture>& gesture) {
    if (gesture->dragging) Send(gesture->event, &PointerHandler::OnDragEnd);
    Send(gesture->event, &PointerHandler::OnPointerUp);
    gesture.reset();
}

}  // namespace

Node* HitTest(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* hit = HitAtOrBelow((*canvas)->node(), screenPoint)) return hit;
    }
    return nullptr;
}

Node* ReceiverAt(Vec2 screenPoint) { return ReceiverFor(HitTest(screenPoint)); }

void Dispatch() {
    for (const Touch& touch : Input::current().touches) {
        std::optional<Gesture>& gesture = (*sGestures)[touch.primary];
        // A release moves first, so handlers get the last stretch before the end. A new press
        // skips this, and an unfinished gesture ends at its last known position rather than
        // jumping to the new one.
        if (gesture && touch.phase != Touch::Phase::press) Move(*gesture, touch.position);
        // A second press means that the release was lost, as when the window loses the focus.
        if (gesture && touch.phase != Touch::Phase::move) Release(gesture);
        if (touch.phase == Touch::Phase::press) gesture = Press(touch);
    }
}

}  // namespace rumble::Pointer
