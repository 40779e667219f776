#pragma once

#include "engine/ui/Pointer.h"

namespace rumble {

/// Turns what the finger does on a node into events. A mouse's other buttons raise nothing.
class UIEvent final : public Component, public PointerHandler {
public:
    Event<const PointerEvent&> onPointerDown;
    Event<const PointerEvent&, UIEvent&> onPointerDownWithSender;
    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;
    Event<const PointerEvent&> onPointerUp;
    /// A press and release with no drag between.
    Event<const PointerEvent&> onClick;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool mIsMoved = false;
};

}  // namespace rumble
