#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Rect.h"

namespace rumble {

class CanvasPainter;

/// What a canvas draws in a node's rectangle, in tree order. A node that has no `Rect` gets one.
///
///   color   the tint, white by default
///   hit     true makes it take pointers, as a backdrop must. A node with a `PointerHandler` always does.
class Graphic : public Component, public Fadeable {
public:
    static constexpr bool kActivatesFirst = true;

    Rect& rect() const;

    Color color() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }
    float opacity() const override { return mColor.a; }
    void setOpacity(float opacity) override { mColor.a = opacity; }
    /// The tween's target is this graphic, as with `Tween::Fade`.
    Tween Tint(const Color& to, float seconds);

    bool takesPointers() const { return mTakesPointers; }
    void setTakesPointers(bool takes) { mTakesPointers = takes; }

    virtual void Paint(CanvasPainter& painter) const = 0;

    void Read(Fields& fields) override;
    void OnCreate() override { rect(); }

private:
    mutable Ref<Rect> mRect;
    Color mColor = kWhite;
    bool mTakesPointers = false;
};

}  // namespace rumble
