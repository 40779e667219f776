#pragma once

#include "engine/ui/Area.h"
#include "engine/ui/text/Font.h"

namespace rumble {

class Texture;

/// Keeps each glyph that has been drawn as a distance field, which serves every size and outline.
namespace GlyphAtlas {

/// The distance that a field's values from 0 to 1 span, half of it outside the glyph.
constexpr float kRangeEms = 0.4375f;

/// The smallest quad that shows a glyph.
struct Cutout {
    const Texture* page = nullptr;
    /// About the glyph's origin.
    Area ems;
    Area uv;
    /// The field's value at the edge.
    float edge = 0;
};

/// The glyph, thickened all round by `growthEms`.
Cutout Find(const Font& font, uint32_t glyph, float growthEms);

}  // namespace GlyphAtlas
}  // namespace rumble
