/*
 * Clicks on a primary release over itself, unless the press became a scroll; presses and drags are
 * handed to the ScrollView above, if there is one.
 */
#include "engine/ui/controls/Button.h"

#include "engine/ui/controls/ScrollView.h"

namespace rumble {

void Button::OnPointerDown(const PointerEvent& event) {
    // Cleared here and not in OnDragEnd(), so that the release that ends a scroll is no click,
    // whichever of the two comes first.
    mScrolled = nullptr;
    if (auto* view = node().FindAbove<ScrollView>()) view->OnPointerDown(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (event.primary && !mScrolled && event.hovered && event.hovered->IsWithin(node())) onClick();
}

void Button::OnDragBegin(const PointerEvent& event) {
    mScrolled = node().FindAbove<ScrollView>();
    if (mScrolled) mScrolled->OnDragBegin(event);
}

void Button::OnDrag(const PointerEvent& event) {
    if (mScrolled) mScrolled->OnDrag(event);
}

void Button::OnDragEnd(const PointerEvent& event) {
    if (mScrolled) mScrolled->OnDragEnd(event);
}

}  // namespace rumble
