#pragma once

#include "engine/ui/Pointer.h"

namespace rumble {

class Group;
class ScrollView;

/// An item of a scrolling list: a tap clicks it, and a drag scrolls the list instead.
class ScrollRectDrag final : public Component, public PointerHandler {
public:
    void Read(Fields& fields) override;

    Event<> onClick;
    Event<const PointerEvent&> onPointerDown;
    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void TellList(void (ScrollView::*step)(const PointerEvent&), const PointerEvent& event);
    void setTouched(bool touched);

    /// Dimmed while the item is pressed, if the template names one.
    Ref<Group> mCanvasGroup;
    std::string mSoundKey = "1001";
    bool mTouched = false;
};

}  // namespace rumble
