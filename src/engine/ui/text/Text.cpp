/*
 * Draws a text from two cached stages: `shaped` turns the string into glyphs, and `layout` fits
 * these to the rectangle. Setters only store values; each stage compares its inputs when next
 * asked and redoes its work if they differ. A new setting that affects a stage therefore has to
 * join the tuple in `shaped` or the frame in `layout`. `Paint` puts down the shadow, the outline,
 * the face and lastly the effects' rectangles.
 */
#include "engine/ui/text/Text.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace rumble {
namespace {

constexpr float kOutlineEms = 0.1f;
/// Small text needs a bolder outline for its size, to stand out from a busy road.
constexpr float kThinnestOutlineUnits = 3;
const Vec2 kShadowOffsetEms{0, -0.07f};

}  // namespace

struct Text::Cache {
    std::tuple<std::string, std::string, float, bool> shapedFrom;
    ShapedText shaped;
    // Empty until the current `shaped` has been laid out.
    std::optional<TextLayout::Frame> frame;
    TextLayout layout;
};

Text::Text() : mCache(std::make_unique<Cache>()) {}
Text::~Text() = default;

void Text::setLanguage(std::string_view tag) { Font::setLanguage(tag); }

bool Text::CanShow(std::string_view text) {
    // Control characters pass without a glyph. Asking about others may open the CJK font.
    return std::ranges::all_of(
        DecodeUtf8(text), [](char32_t character) { return character < ' ' || Font::For(character).Has(character); });
}

const ShapedText& Text::shaped() const {
    const auto source = std::tie(mText, Font::language(), mFontSize, mHasMarkup);
    // Replacing the whole cache also empties `frame`, so new glyphs are laid out again even in an
    // unchanged rectangle.
    if (mCache->shapedFrom != source) *mCache = {source, ShapedText(mText, mFontSize, mHasMarkup)};
    return mCache->shaped;
}

const TextLayout& Text::layout() const {
    // Must run before `frame` is compared, because it may reset the cache.
    const ShapedText& text = shaped();
    const TextLayout::Frame frame{rect().size(), mAlign, mLineSpacing, mWrap, mShrink};
    // Stores the new frame and compares the old one in a single step; an empty one differs from
    // any frame.
    if (std::exchange(mCache->frame, frame) != frame) mCache->layout = TextLayout(text, frame);
    return mCache->layout;
}

// The layout's glyphs are placed about this point, the rectangle's point of alignment.
Vec2 Text::origin() const { return rect().area().At(ShareOf(mAlign)); }

// Both preferred sizes come from a temporary layout, which leaves the cached one as it is.
float Text::preferredWidth() const { return TextLayout(shaped(), {}).size.x; }

float Text::preferredHeight() const {
    // The height of 0 sets no limit, so only the width shapes the result.
    return TextLayout(shaped(), {{rect().width(), 0}, mAlign, mLineSpacing, mWrap, false}).size.y;
}

float Text::shownSize() const { return mFontSize * layout().scale; }
bool Text::overflows() const { return layout().overflows; }

std::vector<std::string> Text::lines() const {
    const ShapedText& text = shaped();
    std::vector<std::string> lines;
    // The line is a copy, so trimming its trailing blanks does not touch the cached layout. A line
    // of blanks alone comes out as an empty string.
    for (TextLayout::Line line : layout().lines) {
        while (line.end > line.first && text.glyphs[line.end - 1].blank) --line.end;
        const size_t first = text.glyphs[line.first].cluster;
        // Text is cut at the first glyph left out. For "Hello world" broken at the space, that is
        // glyph 5, which gives "Hello".
        const size_t end = line.end < std::ssize(text.glyphs) ? text.glyphs[line.end].cluster : text.characters.size();
        lines.push_back(EncodeUtf8(text.characters.substr(first, end - first)));
    }
    return lines;
}

TextMesh Text::mesh() const {
    TextMesh mesh{layout().ink.Moved(origin())};
    for (Component& component : node().components()) {
        auto* effect = dynamic_cast<TextEffect*>(&component);
        // Effects run in the order of the node's components, each seeing the quads that earlier
        // ones added.
        if (effect && component.live()) effect->ModifyMesh(mesh);
    }
    return mesh;
}

void Text::Paint(CanvasPainter& painter) const {
    // At size 20 a tenth would be 2 units, so the outline takes 3, which is 0.15 em. Held in ems,
    // it shrinks along with the text.
    const float usualWidth = std::max(kOutlineEms * mFontSize, kThinnestOutlineUnits);
    const float outlineEms = mOutline ? mOutlineWidth.value_or(usualWidth) / mFontSize : 0;
    const Vec2 drop = mShadowOffset.value_or(kShadowOffsetEms * mFontSize) * layout().scale;
    // Layers that lie on each other would darken a fading text, unless the lower ones fade faster.
    const float fade = opacity() * opacity() * painter.opacity();
    // With an opacity of 0.5 and the painter's at 1, the lower layers keep 0.25 of their alpha.
    const auto faded = [&](const Color& color) { return Color(Vec3(color), color.a * fade); };
    // The shadow is thickened like the outline, to match the outlined shape. A transparent shadow
    // colour takes the place of the outline's and is then skipped in `PaintGlyphs`, which is how
    // it turns the shadow off.
    if (mShadow || mOutline) PaintGlyphs(painter, faded(mShadow ? *mShadow : *mOutline), outlineEms, drop);
    if (mOutline) PaintGlyphs(painter, faded(*mOutline), outlineEms, {0, 0});
    PaintGlyphs(painter, color(), 0, {0, 0});

    for (const TextMesh::Quad& quad : mesh().quads) {
        painter.UsePicture(nullptr);
        painter.AddQuad(quad.area, {}, quad.color);
    }
}

void Text::PaintGlyphs(CanvasPainter& painter, const Color& color, float growthEms, Vec2 offset) const {
    if (color.a <= 0) return;
    offset += origin();
    for (const TextLayout::Glyph& glyph : layout().glyphs) {
        const Vec2 at = glyph.origin + offset;
        // The glyphs of a long text that are scrolled away need not be made at all.
        if (!painter.MayShow(Area{at, at + glyph.size}.Grown(glyph.size))) continue;
        const GlyphAtlas::Cutout cutout = GlyphAtlas::Find(*glyph.font, glyph.id, growthEms);
        // The last argument is the width of the field's range in canvas units: 14 for a glyph of
        // size 32.
        painter.UseDistanceField(*cutout.page, cutout.edge, glyph.size * GlyphAtlas::kRangeEms);
        painter.AddQuad({at + cutout.ems.min * glyph.size, at + cutout.ems.max * glyph.size}, cutout.uv, color);
    }
}

void Text::Read(Fields& fields) {
    Graphic::Read(fields);
    fields("text", mText);
    fields("size", mFontSize);
    fields("align", mAlign);
    fields("outline", mOutline);
    fields("outlineWidth", mOutlineWidth);
    fields("shadow", mShadow);
    fields("shadowOffset", mShadowOffset);
    fields("wrap", mWrap);
    fields("shrink", mShrink);
    fields("lineSpacing", mLineSpacing);
}

}  // namespace rumble
