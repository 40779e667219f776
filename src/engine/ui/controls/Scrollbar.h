#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace rumble {

/// A handle that slides along the longer side of this node's rectangle: 0 is the left or the bottom.
///
///   handle   a child with a `Rect` of its own size; "Handle" by default
///   value    0 to 1
class Scrollbar final : public Component, public PointerHandler {
public:
    /// Raised whenever the value really changes, also by `setValue`.
    Event<float> onValueChanged;

    float value() const { return mValue; }
    void setValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    void Read(Fields& fields) override;
    void OnLateFrame() override;

private:
    /// Where the handle's centre is at 0 and at 1.
    Area travel() const;

    Ref<Rect> mHandle;
    float mValue = 0;
};

}  // namespace rumble
