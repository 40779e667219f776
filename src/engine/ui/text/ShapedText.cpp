/*
 * Turns a string into glyphs that know where lines may end. `Parse` strips the markup and gives
 * each character its size, `ShapeRun` shapes stretches of one font and size, and the constructor
 * then attaches the breaks that `BreaksOf` finds. The steps meet through indices into the decoded
 * characters, so sizes, breaks and clusters must all count from the start of the whole text.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/ui/text/Utf8.h"

#include <linebreak.h>

#include <charconv>
#include <optional>

namespace rumble {
namespace {

constexpr std::string_view kOpeningTag = "<size=";
constexpr std::string_view kClosingTag = "</size>";

// Both hold one entry per character: `sizes[i]` belongs to `characters[i]`.
struct SizedText {
    std::u32string characters;
    std::vector<float> sizes;

    void Append(std::string_view text, float size) {
        characters += DecodeUtf8(text);
        // Only the newly added characters take `size`; the earlier ones keep theirs.
        sizes.resize(characters.size(), size);
    }
};

/// Takes a well-formed tag off the front of `text`, and applies it to the stack of sizes.
bool TakeTag(std::string_view& text, std::vector<float>& sizes) {
    // The lowest entry is the text's own size and is never popped. A closing tag without an
    // opening one is refused, and so shows as plain text.
    if (text.starts_with(kClosingTag) && sizes.size() > 1) {
        sizes.pop_back();
    } else if (text.starts_with(kOpeningTag)) {
        // Stays 0 when no number follows, which refuses "<size=>". "<size=12.5>" is refused as
        // well, since the number ends at the point and not at ">".
        int size = 0;
        const char* rest = std::from_chars(text.begin() + kOpeningTag.size(), text.end(), size).ptr;
        if (size <= 0 || rest == text.end() || *rest != '>') return false;
        sizes.push_back(static_cast<float>(size));
    } else {
        return false;
    }
    text.remove_prefix(text.find('>') + 1);
    return true;
}

SizedText Parse(std::string_view text, float size, bool hasMarkup) {
    SizedText parsed;
    std::vector<float> sizes{size};
    while (!text.empty()) {
        if (hasMarkup && TakeTag(text, sizes)) continue;
        // The search starts at 1, so a "<" that was refused as a tag is taken as text and the loop
        // moves on. "a<b" is taken as "a" and then "<b".
        const std::string_view plain = text.substr(0, text.find('<', 1));
        parsed.Append(plain, sizes.back());
        text.remove_prefix(plain.size());
    }
    return parsed;
}

bool IsBlank(char32_t character) { return character <= ' ' || character == U'\u3000'; }
bool IsHangul(char32_t character) { return character >= U'\uAC00' && character <= U'\uD7A3'; }

/// For each character, whether a line may end after it.
std::vector<ShapedText::Break> BreaksOf(const std::u32string& text) {
    std::vector<char> found(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, found.data());
    std::vector<ShapedText::Break> breaks(text.size());
    // The last character is left out: nothing follows it to compare with, and the end of the text
    // is not marked as a break.
    for (size_t index = 0; index + 1 < text.size(); ++index) {
        // The standard lets Korean break between any two syllables, but it reads far better broken at spaces.
        const bool inKoreanWord = !IsBlank(text[index]) && (IsHangul(text[index]) || IsHangul(text[index + 1]));
        if (found[index] == LINEBREAK_ALLOWBREAK && !inKoreanWord) breaks[index] = ShapedText::Break::allowed;
        // A forced break counts even inside a Korean word.
        if (found[index] == LINEBREAK_MUSTBREAK) breaks[index] = ShapedText::Break::forced;
    }
    return breaks;
}

/// Shapes the characters from `first` on that share its font and size, and returns where they end.
size_t ShapeRun(const SizedText& text, size_t first, std::vector<ShapedText::Glyph>& glyphs) {
    const Font& font = Font::For(text.characters[first]);
    const float size = text.sizes[first];
    // A run takes at least one character, so the constructor's loop ends.
    size_t end = first + 1;
    while (end < text.sizes.size() && text.sizes[end] == size && &Font::For(text.characters[end]) == &font) ++end;
    for (Font::Glyph glyph : font.Shape(std::u32string_view(text.characters).substr(first, end - first))) {
        // `Shape` counts from the start of the run: cluster 2 in a run that begins at 5 is
        // character 7.
        glyph.cluster += static_cast<int>(first);
        glyph.advance *= size;
        glyph.offset *= size;
        glyphs.push_back({glyph, &font, size, IsBlank(text.characters[glyph.cluster])});
    }
    return end;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, float size, bool hasMarkup) {
    const SizedText parsed = Parse(text, size, hasMarkup);
    characters = parsed.characters;
    for (size_t first = 0; first < characters.size();) first = ShapeRun(parsed, first, glyphs);

    const std::vector<Break> breaks = BreaksOf(characters);
    for (size_t index = 1; index < glyphs.size(); ++index) {
        const int next = glyphs[index].cluster;
        // A character may become several glyphs, and several characters one. Glyphs that share a
        // cluster stay unbreakable between them, and the last takes the break after the cluster's
        // last character: with clusters 0 and 2, the first glyph gets `breaks[1]`.
        if (next != glyphs[index - 1].cluster) glyphs[index - 1].after = breaks[next - 1];
    }
}

}  // namespace rumble
