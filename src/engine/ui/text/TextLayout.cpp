/*
 * Breaks shaped text into lines and places its glyphs about the point of alignment. The scale is
 * settled first, because wrapping depends on it; then lines are wrapped, evened out if centred,
 * measured and placed from the top down. Lines keep their full-size measures throughout, and the
 * scale is applied only when they are compared with the frame or placed.
 */
#include "engine/ui/text/TextLayout.h"

namespace rumble {
namespace {

using Line = TextLayout::Line;
using Frame = TextLayout::Frame;

constexpr float kLineHeightEms = 1.15f;
/// Above the baseline: the middle of capitals and of CJK characters, which a line is centred on.
constexpr float kMiddleEms = 0.36f;
constexpr float kSmallestScale = 0.35f;
constexpr float kShrinkStep = 0.97f;
constexpr float kBalanceStep = 0.95f;
// Keeps rounding from wrapping or shrinking a text that fits its frame exactly.
constexpr float kTolerance = 0.01f;

struct Wrapping {
    std::vector<Line> lines;
    bool brokeWord = false;
};

/// The longest line from `first` that is no wider than `width`, though it always takes one glyph.
Line NextLine(const ShapedText& text, int first, float width, bool& brokeWord) {
    Line line{first, first};
    Line atLastBreak = line;
    for (float pen = 0; line.end < std::ssize(text.glyphs);) {
        const ShapedText::Glyph& glyph = text.glyphs[line.end];
        pen += glyph.advance;
        // Blanks never end a line, so spaces may hang over its end. Requiring one glyph lets
        // `Wrap` advance even when the width is less than a letter.
        if (!glyph.blank && pen > width + kTolerance && line.end > first) {
            // Without a permitted break since `first`, the line is cut in the middle of a word.
            brokeWord |= atLastBreak.end == first;
            return atLastBreak.end > first ? atLastBreak : line;
        }
        // The width stops at the last visible glyph, while `pen` goes on counting blanks, so
        // spaces between words are included. Blanks do count for the font size, which gives an
        // empty line its height.
        line = {first, line.end + 1, glyph.blank ? line.width : pen, std::max(line.fontSize, glyph.size)};
        if (glyph.after == ShapedText::Break::forced) break;
        if (glyph.after == ShapedText::Break::allowed) atLastBreak = line;
    }
    return line;
}

Wrapping Wrap(const ShapedText& text, float width) {
    Wrapping wrapping;
    for (int first = 0; first < std::ssize(text.glyphs); first = wrapping.lines.back().end)
        wrapping.lines.push_back(NextLine(text, first, width, wrapping.brokeWord));
    return wrapping;
}

float WrapWidth(const Frame& frame, float scale) {
    // Widens the frame instead of shrinking the text: 600 units at a scale of 0.5 wrap like 1200
    // at full size.
    return frame.wrap && frame.size.x > 0 ? frame.size.x / scale : INFINITY;
}

float HeightOf(const Line& line, const Frame& frame) { return line.fontSize * kLineHeightEms * frame.lineSpacing; }

Vec2 SizeOf(const std::vector<Line>& lines, const Frame& frame) {
    Vec2 size(0);
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + HeightOf(line, frame)};
    return size;
}

bool Fits(const std::vector<Line>& lines, const Frame& frame, float scale) {
    if (lines.empty()) return true;
    // The air above the first line and below the last may stick out.
    const Vec2 air(0, HeightOf(lines.front(), frame) - lines.front().fontSize);
    const Vec2 needed = (SizeOf(lines, frame) - air) * scale - kTolerance;
    return (frame.size.x <= 0 || needed.x <= frame.size.x) && (frame.size.y <= 0 || needed.y <= frame.size.y);
}

/// The largest scale at which the text fits with its words whole or, failing that, at all.
float FittingScale(const ShapedText& text, const Frame& frame) {
    // The first pass tries every scale with words kept whole, so a long word shrinks as far as it
    // can before the second pass may cut it.
    for (const bool mayBreakWords : {false, true}) {
        for (float scale = 1; scale > kSmallestScale; scale *= kShrinkStep) {
            const Wrapping wrapping = Wrap(text, WrapWidth(frame, scale));
            if ((mayBreakWords || !wrapping.brokeWord) && Fits(wrapping.lines, frame, scale)) return scale;
        }
    }
    // Returned even if the text does not fit, which the constructor then records in `overflows`.
    return kSmallestScale;
}

/// As many lines, but of more even lengths, so that no word is left alone under a centred one.
std::vector<Line> Balanced(const ShapedText& text, std::vector<Line> lines, float width) {
    // Narrows by 5 percent at a time and keeps the last wrapping that neither added a line nor cut
    // a word. Unlimited width has nothing to narrow.
    while (std::isfinite(width) && width > 1 && lines.size() > 1) {
        Wrapping narrower = Wrap(text, width *= kBalanceStep);
        if (narrower.brokeWord || narrower.lines.size() > lines.size()) break;
        lines = std::move(narrower.lines);
    }
    return lines;
}

void PlaceLine(TextLayout& layout, const ShapedText& text, const Line& line, Vec2 pen) {
    for (int index = line.first; index < line.end; ++index) {
        const ShapedText::Glyph& glyph = text.glyphs[index];
        // The offset shifts this glyph alone; `pen` moves on by the advance, for blanks too.
        const Vec2 origin = pen + glyph.offset * layout.scale;
        pen.x += glyph.advance * layout.scale;
        if (glyph.blank) continue;
        const float size = glyph.size * layout.scale;
        const Vec2 heights = origin.y + glyph.font->HeightRange(glyph.id) * size;
        // Sideways the box spans the advance, not the drawn outline; only its heights come from
        // the glyph.
        layout.ink = layout.ink.Joined({{origin.x, heights.x}, {pen.x, heights.y}});
        layout.glyphs.push_back({glyph.font, glyph.id, origin, size});
    }
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const Frame& frame) : ink(Area::Nothing()) {
    const Vec2 share = ShareOf(frame.align);
    if (frame.shrink) scale = FittingScale(text, frame);
    lines = Wrap(text, WrapWidth(frame, scale)).lines;
    // Compares only the horizontal share, so centred lines at the top or bottom are evened out as
    // well.
    if (share.x == ShareOf(Spot::center).x) lines = Balanced(text, lines, WrapWidth(frame, scale));
    size = SizeOf(lines, frame) * scale;
    overflows = !Fits(lines, frame, scale);

    // Heights count upwards from the point of alignment. A share of 0.5 puts the top of a block
    // 100 high at 50.
    float top = size.y * (1 - share.y);
    for (const Line& line : lines) {
        const float height = HeightOf(line, frame) * scale;
        // The baseline lies below the line's middle by 0.36 em. At size 32 and scale 1 that is
        // 18.4 + 11.52 = 29.92 under the line's top.
        PlaceLine(*this, text, line,
                  {-line.width * scale * share.x, top - height / 2 - line.fontSize * scale * kMiddleEms});
        top -= height;
    }
    // With nothing visible, `ink` would still be the starting value for joining, which is no real
    // box.
    if (glyphs.empty()) ink = {};
}

}  // namespace rumble
