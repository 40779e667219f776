#pragma once

#include "engine/ui/text/Font.h"

namespace rumble {

/// Widens a glyph's bitmap by `reach` pixels all round, and turns its coverage into the distance from the glyph's
/// edge: half on the edge, none `reach` pixels outside it, and full as far inside.
Font::Bitmap DistanceFieldOf(const Font::Bitmap& glyph, int reach);

}  // namespace rumble
