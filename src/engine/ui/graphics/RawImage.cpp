/*
 * Draws one texture, or a part of it, over the whole rectangle, and nothing without a texture.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/assets/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasPainter.h"

namespace rumble {

void RawImage::Paint(CanvasPainter& painter) const {
    if (!mTexture) return;
    const Vec2 corner(mUv.x, mUv.y);
    painter.UsePicture(mTexture.get());
    // The last two numbers of mUv are a size: (0.5, 0, 0.5, 1) covers 0.5 to 1 across.
    painter.AddQuad(rect().area(), {corner, corner + Vec2(mUv.z, mUv.w)}, color());
}

void RawImage::Read(Fields& fields) {
    Graphic::Read(fields);
    fields("texture", mTexture);
    fields("uv", mUv);
}

}  // namespace rumble
