#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace rumble {

class Texture;

/// Any texture, or a part of it, stretched over the rectangle. Besides a `Graphic`'s "color" and "hit":
///
///   texture   a picture's path, as "UI/game/pattern_checks". Without one nothing shows.
///   uv        [x, y, width, height] of the part shown; beyond 0 to 1 a repeating picture tiles
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return mTexture; }
    void setTexture(std::shared_ptr<Texture> texture) { mTexture = std::move(texture); }

    Vec4 uv() const { return mUv; }
    void setUv(const Vec4& uv) { mUv = uv; }

    void Paint(CanvasPainter& painter) const override;
    void Read(Fields& fields) override;

private:
    std::shared_ptr<Texture> mTexture;
    Vec4 mUv{0, 0, 1, 1};
};

}  // namespace rumble
