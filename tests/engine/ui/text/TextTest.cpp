/*
 * Lays out short texts in boxes of given size and checks line breaks, shrinking, measured sizes,
 * font coverage and mesh effects. Nearly every test goes through Write, which shows a new node at
 * font size 40, where a line is 46 high. Widths are compared with tolerances or with other
 * measured widths.
 */
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/text/Text.h"

namespace rumble {
namespace {

using testing::ElementsAre;

class TextTest : public InterfaceTest {
protected:
    // The fields are spliced into the JSON object, so they must be valid members without a
    // trailing comma.
    Text& Write(std::string words, Vec2 box, std::string_view fields = R"("align": "left")") {
        Text& text = Show(fmt::format(R"({{"Text": {{"size": 40, {}}}}})", fields)).Get<Text>();
        text.rect().setSize(box);
        text.setText(std::move(words));
        return text;
    }
};

TEST_F(TextTest, WrapsWhereEachScriptAllows) {
    EXPECT_THAT(Write("Ride on and win\n\nnow", {220, 0}).lines(), ElementsAre("Ride on and", "win", "", "now"));
    // Five characters of 40 would fit into 205, but 。 may not start a line, so す moves down with
    // it.
    EXPECT_THAT(Write("ゴールです。次へ", {205, 0}).lines(), ElementsAre("ゴールで", "す。次へ"));
    EXPECT_THAT(Write("보상을 받으세요", {220, 0}).lines(), ElementsAre("보상을", "받으세요"));
    // Centred text is balanced: left-aligned, the same words break after "and".
    EXPECT_THAT(Write("Ride on and win", {220, 0}, R"("align": "center")").lines(), ElementsAre("Ride on", "and win"));
}

TEST_F(TextTest, ShrinksRatherThanBreakAWordOrOverflow) {
    Text& text = Write("Höchstgeschwindigkeit", {260, 200});
    EXPECT_THAT(text.lines(), ElementsAre("Höchstgeschwindigkeit"));
    EXPECT_NEAR(text.mesh().bounds.size().x, 255, 5);

    text.rect().setSize({60, 200});
    // At 60 wide the word is broken after all, but still kept inside the box.
    EXPECT_GT(text.lines().size(), 1u);
    EXPECT_FALSE(text.overflows());

    text.setText("Go");
    // A short text returns to the full size; earlier shrinking leaves no trace.
    EXPECT_EQ(text.shownSize(), 40);
    EXPECT_TRUE(Write("one two three", {120, 50}, R"("shrink": false)").overflows());
}

TEST_F(TextTest, MeasuresAtFullSizeWithItsMarkup) {
    // The box is only 10 high, yet three lines are measured at full size.
    EXPECT_FLOAT_EQ(Write("one two three", {120, 10}).preferredHeight(), 3 * 46);
    const float plain = Write("88", {10, 10}).preferredWidth();
    const Text& marked = Write("8<size=80>8</size>8", {0, 0});
    // The middle digit is twice as wide, so the widths add up to 1 + 2 + 1 = 4 digits, twice the
    // plain "88". The tallest glyph sets the line: 2 * 46 = 92.
    EXPECT_NEAR(marked.preferredWidth(), 2 * plain, 0.1);
    EXPECT_FLOAT_EQ(marked.preferredHeight(), 92);
    // Tags with an unreadable size or without a closing bracket stay as plain text.
    EXPECT_THAT(Write("a<b <size=x></size> <size=9", {0, 0}).lines(), ElementsAre("a<b <size=x></size> <size=9"));
    EXPECT_EQ(Write("", {0, 0}).preferredHeight(), 0);
}

TEST_F(TextTest, KnowsWhatItsFontsLack) {
    EXPECT_TRUE(Text::CanShow("Größe ação Победа\n胜利 勝利 しょうり 승리"));
    EXPECT_FALSE(Text::CanShow("\u0E0A"));
}

TEST_F(TextTest, ALiveEffectAddsToTheMesh) {
    struct Highlight : Component, TextEffect {
        void ModifyMesh(TextMesh& mesh) override { mesh.quads.push_back({mesh.bounds, kWhite}); }
    };
    const Text& text = Write("HH", {200, 100}, R"("align": "right")");
    auto& effect = text.node().Add<Highlight>();
    // The box of 200 is centred on 0, so right-aligned text ends at x 100.
    EXPECT_THAT(text.mesh().quads.at(0).area, Spans(100 - text.preferredWidth(), -14.3, 100, 14.1));
    effect.setEnabled(false);
    EXPECT_TRUE(text.mesh().quads.empty());
}

}  // namespace
}  // namespace rumble
