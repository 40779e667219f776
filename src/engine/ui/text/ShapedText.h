#pragma once

#include "engine/ui/text/Font.h"

namespace rumble {

/// A text as glyphs, with the places where its lines may end. Lengths are at the text's full size.
struct ShapedText {
    enum class Break { never, allowed, forced };

    struct Glyph : Font::Glyph {
        const Font* font = nullptr;
        float size = 0;
        bool blank = false;
        Break after = Break::never;
    };

    ShapedText() = default;
    ShapedText(std::string_view text, float size, bool hasMarkup);

    /// Without the markup.
    std::u32string characters;
    std::vector<Glyph> glyphs;
};

}  // namespace rumble
