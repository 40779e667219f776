#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <optional>

namespace rumble {

struct ShapedText;
struct TextLayout;

/// What a text is about to draw, in its node's space.
struct TextMesh {
    struct Quad {
        Area area;
        Color color;
    };

    /// The box around all glyphs.
    Area bounds;
    /// Plain rectangles that are drawn with the glyphs.
    std::vector<Quad> quads;
};

/// A component that, while live, adds geometry to the text on its node.
class TextEffect {
public:
    virtual void ModifyMesh(TextMesh& mesh) = 0;

protected:
    ~TextEffect() = default;
};

/// Text that wraps in its rectangle and shrinks until it fits. A rectangle's width or height of 0 sets no limit.
/// `<size=48>…</size>` changes the size of a part. Besides a `Graphic`'s "color" and "hit":
///
///   text           what it says
///   size           the font's size, 32 by default. A line is 1.15 times as high.
///   align          "center" (the default), "left", "right", "top", "topLeft" and the rest of the nine places
///   outline        a colour; none by default
///   outlineWidth   in canvas units, up to a sixth of the size; by default a tenth, and at least 3
///   shadow         a colour. An outlined text has a shadow of the outline's colour unless this is "#00000000".
///   shadowOffset   [x, y]; by default a little way down
///   wrap           false keeps it on one line
///   shrink         false lets it overflow, as the text of a scroll view must
///   lineSpacing    a factor on the line's height
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    /// Chooses the regional shapes of Chinese characters, by a tag: "zh-Hans", "zh-Hant", "ja", "ko", "en"…
    static void setLanguage(std::string_view tag);
    /// Whether the fonts have a glyph for every character of a UTF-8 text.
    static bool CanShow(std::string_view text);

    const std::string& text() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }
    float fontSize() const { return mFontSize; }
    void setFontSize(float size) { mFontSize = size; }
    void setAlign(Spot align) { mAlign = align; }
    const std::optional<Color>& outlineColor() const { return mOutline; }
    void setOutlineColor(const std::optional<Color>& color) { mOutline = color; }
    /// Keeps it on one line and takes nothing in it as markup.
    void ShowVerbatim() { mWrap = mHasMarkup = false; }

    /// At full size and unwrapped.
    float preferredWidth() const;
    /// At full size, wrapped to the rectangle's width.
    float preferredHeight() const;

    /// The font size after shrinking.
    float shownSize() const;
    std::vector<std::string> lines() const;
    /// Whether it leaves its rectangle, even after shrinking.
    bool overflows() const;
    /// With what the node's `TextEffect`s add.
    TextMesh mesh() const;

    void Paint(CanvasPainter& painter) const override;
    void Read(Fields& fields) override;

private:
    struct Cache;

    const ShapedText& shaped() const;
    const TextLayout& layout() const;
    void PaintGlyphs(CanvasPainter& painter, const Color& color, float growthEms, Vec2 offset) const;
    Vec2 origin() const;

    std::string mText;
    float mFontSize = 32;
    float mLineSpacing = 1;
    Spot mAlign = Spot::center;
    bool mWrap = true;
    bool mShrink = true;
    bool mHasMarkup = true;
    std::optional<Color> mOutline;
    std::optional<float> mOutlineWidth;
    std::optional<Color> mShadow;
    std::optional<Vec2> mShadowOffset;
    std::unique_ptr<Cache> mCache;
};

}  // namespace rumble
