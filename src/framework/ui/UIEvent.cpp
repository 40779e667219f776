/*
 * Passes on the primary pointer's events and adds a click, using one flag that a press clears and
 * a drag sets.
 */
#include "framework/ui/UIEvent.h"

namespace rumble {

void UIEvent::OnPointerDown(const PointerEvent& event) {
    if (!event.primary) return;
    mIsMoved = false;
    onPointerDown(event);
    onPointerDownWithSender(event, *this);
}

void UIEvent::OnDragBegin(const PointerEvent& event) {
    if (!event.primary) return;
    mIsMoved = true;
    onBeginDrag(event);
}

void UIEvent::OnDrag(const PointerEvent& event) {
    if (event.primary) onDrag(event);
}

void UIEvent::OnDragEnd(const PointerEvent& event) {
    if (event.primary) onEndDrag(event);
}

void UIEvent::OnPointerUp(const PointerEvent& event) {
    if (!event.primary) return;
    onPointerUp(event);
    // The flag outlasts the drag's end, so a release after a drag raises onPointerUp but no click.
    if (!mIsMoved) onClick(event);
}

}  // namespace rumble
