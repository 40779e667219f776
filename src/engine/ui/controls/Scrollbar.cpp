/*
 * Turns a pointer's place on the track into a value from 0 to 1, and puts the handle where the
 * value says in each late frame, so that it also follows changes of the track.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/NamedPart.h"

namespace rumble {

void Scrollbar::setValue(float value) {
    // A handle as long as the track leaves no way to travel, and OnDrag() then divides zero by
    // zero.
    if (std::isnan(value)) return;
    if (std::exchange(mValue, Clamp01(value)) != Clamp01(value)) onValueChanged(mValue);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const Area way = travel();
    const Vec2 along = way.size();
    // The pointer's projection onto the way: from -90 to 90, a pointer at 45 gives 135 * 180 /
    // (180 * 180) = 0.75.
    setValue(glm::dot(Canvas::ScreenToLocal(node(), event.position) - way.min, along) / glm::dot(along, along));
}

void Scrollbar::Read(Fields& fields) {
    ReadPart(fields, "handle", mHandle, node(), "Handle");
    fields("value", mValue);
}

void Scrollbar::OnLateFrame() {
    const Vec2 pivot = travel().At(Vec2(mValue)) - mHandle->area().center();
    mHandle->node().setPosition(node().PointToWorld({pivot, 0}));
}

Area Scrollbar::travel() const {
    const Area track = node().Get<Rect>().area();
    const Vec2 direction = track.size().x >= track.size().y ? kRight : kUp;
    const Vec2 half = direction * (track.size() - mHandle->size()) / 2.0f;
    return {track.center() - half, track.center() + half};
}

}  // namespace rumble
