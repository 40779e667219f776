#pragma once

#include "engine/core/math/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace rumble {

/// One installed typeface. Lengths are in ems.
class Font {
public:
    struct Glyph {
        uint32_t id = 0;
        /// The index of its first character.
        int cluster = 0;
        float advance = 0;
        Vec2 offset{0, 0};
    };

    /// A glyph's coverage, in rows from the bottom.
    struct Bitmap {
        IVec2 corner{0, 0};
        IVec2 size{0, 0};
        std::vector<uint8_t> coverage;
    };

    /// The main font, or for what that lacks the current language's CJK font, which is only then opened.
    static const Font& For(char32_t character);
    static const std::string& language();
    static void setLanguage(std::string_view tag);

    /// Opens the best match of a fontconfig pattern.
    explicit Font(const std::string& pattern);
    ~Font();

    bool Has(char32_t character) const;
    std::vector<Glyph> Shape(std::u32string_view text) const;
    /// The lowest and the highest point of a glyph.
    Vec2 HeightRange(uint32_t glyph) const;
    Bitmap Render(uint32_t glyph, int pixelsPerEm) const;

private:
    struct Handles;

    std::unique_ptr<Handles> mHandles;
};

}  // namespace rumble
