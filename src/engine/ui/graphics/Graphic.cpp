/*
 * Holds what drawn components share: a tint, a pointer flag and a Rect that is found or added on
 * first use, then remembered.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/scene/Fields.h"

namespace rumble {

Rect& Graphic::rect() const {
    if (!mRect) mRect = node().GetOrAdd<Rect>();
    return *mRect;
}

Tween Graphic::Tint(const Color& to, float seconds) {
    return Tween::Property(*this, &Graphic::color, &Graphic::setColor, to, seconds);
}

void Graphic::Read(Fields& fields) {
    rect();
    fields("color", mColor);
    fields("hit", mTakesPointers);
}

}  // namespace rumble
