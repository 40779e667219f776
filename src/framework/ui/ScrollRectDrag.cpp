/*
 * Splits a touch on a list item between the item and the list around it. Press and drag events go
 * first to the nearest ScrollView above, then to the item's own events. The touched flag decides
 * whether a release is a click.
 */
#include "framework/ui/ScrollRectDrag.h"

#include "engine/ui/Group.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/Fades.h"

namespace rumble {

void ScrollRectDrag::Read(Fields& fields) {
    fields("canvasGroup", mCanvasGroup);
    fields("SoundKey", mSoundKey);
}

void ScrollRectDrag::OnPointerDown(const PointerEvent& event) {
    TellList(&ScrollView::OnPointerDown, event);
    onPointerDown(event);
    setTouched(true);
}

void ScrollRectDrag::OnDragBegin(const PointerEvent& event) {
    // Dropping the press here undims the item and keeps the release that ends the drag from
    // clicking.
    setTouched(false);
    TellList(&ScrollView::OnDragBegin, event);
    onBeginDrag(event);
}

void ScrollRectDrag::OnDrag(const PointerEvent& event) {
    TellList(&ScrollView::OnDrag, event);
    onDrag(event);
}

void ScrollRectDrag::OnDragEnd(const PointerEvent& event) {
    TellList(&ScrollView::OnDragEnd, event);
    onEndDrag(event);
}

void ScrollRectDrag::OnPointerUp(const PointerEvent&) {
    if (!mTouched) return;
    setTouched(false);
    onClick();
    if (!mSoundKey.empty()) SampleSound2D::PlayEffect(mSoundKey);
}

void ScrollRectDrag::TellList(void (ScrollView::*step)(const PointerEvent&), const PointerEvent& event) {
    // Looked up on each call; an item outside a list simply raises its own events.
    if (auto* list = node().FindAbove<ScrollView>()) (list->*step)(event);
}

void ScrollRectDrag::setTouched(bool touched) {
    // Fades only when the flag changes, so the release after a drag starts no second fade.
    if (std::exchange(mTouched, touched) != touched && mCanvasGroup) FadeForPress(*mCanvasGroup, touched);
}

}  // namespace rumble
