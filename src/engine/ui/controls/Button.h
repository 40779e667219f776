#pragma once

#include "engine/ui/Pointer.h"

namespace rumble {

/// The plain button: it clicks when released over itself, with no effect or sound. `"Button": {}`.
/// Inside a scroll view a drag scrolls instead.
class Button final : public Component, public PointerHandler {
public:
    Event<> onClick;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    Ref<class ScrollView> mScrolled;
};

}  // namespace rumble
