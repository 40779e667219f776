#pragma once

#include "engine/ui/Area.h"
#include "engine/ui/text/ShapedText.h"

namespace rumble {

/// A shaped text broken into lines and placed about the point that it is aligned to.
struct TextLayout {
    struct Frame {
        /// 0 sets no limit.
        Vec2 size{0, 0};
        Spot align = Spot::center;
        float lineSpacing = 1;
        bool wrap = true;
        bool shrink = true;

        bool operator==(const Frame&) const = default;
    };

    struct Line {
        /// A range of the shaped text's glyphs.
        int first = 0;
        int end = 0;
        /// At full size, and without the blanks at its end.
        float width = 0;
        float fontSize = 0;
    };

    struct Glyph {
        const Font* font = nullptr;
        uint32_t id = 0;
        Vec2 origin{0, 0};
        float size = 0;
    };

    TextLayout() = default;
    TextLayout(const ShapedText& text, const Frame& frame);

    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
    /// How much it has shrunk; 1 is not at all.
    float scale = 1;
    Vec2 size{0, 0};
    Area ink;
    bool overflows = false;
};

}  // namespace rumble
