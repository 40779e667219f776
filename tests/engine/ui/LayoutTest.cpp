/*
 * Builds interface trees from JSON and compares where their rectangles land, what counts as
 * visible and what gets painted. Placement is measured in screen pixels through Canvas::ScreenArea
 * and the Spans matcher, or in local units from the parent's centre. Painting is measured by the
 * area of submitted triangles or by colours in a captured picture. Most expected numbers follow
 * from the 768 by 1280 screen of the shared fixture.
 */
#include "InterfaceTest.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Group.h"
#include "engine/ui/graphics/Image.h"

namespace rumble {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, TemplatesPlaceRectangles) {
    // The sides are left, bottom, right and top. In the first case the middle is at x = 768 / 2 =
    // 384 and y = 1280 - 80 = 1200, which with half of 400 by 60 around it gives 184 to 584 and
    // 1170 to 1230. Insets use the same order of sides. The sprite supplies a size of 40 by 40
    // only where the Rect neither sets one nor stretches.
    const std::pair<std::string, Vec4> cases[] = {
        {R"("Rect": {"anchor": "top", "at": [0, -80], "size": [400, 60]})", {184, 1170, 584, 1230}},
        {R"("Rect": {"anchor": "bottomRight", "pivot": "bottomRight", "size": 100})", {668, 0, 768, 100}},
        {R"("Rect": {"anchor": "fill", "inset": [10, 20, 30, 40]})", {10, 20, 738, 1240}},
        {R"("Rect": {"anchor": "fillTop", "pivot": "top", "size": [0, 50], "inset": 8})", {8, 1230, 760, 1280}},
        {R"("Rect": {"anchor": [0.5, 0, 1, 0.25]})", {384, 0, 768, 320}},
        {R"("position": [16, 0, 0], "Image": {"sprite": "red_dot"})", {380, 620, 420, 660}},
        {R"("Image": {"sprite": "red_dot"}, "Rect": {"anchor": "fillMiddle"})", {0, 620, 768, 660}},
        {R"("Rect": {"anchor": "fillMiddle", "inset": 4}, "Image": {"sprite": "red_dot"})", {4, 620, 764, 660}},
        {R"("Rect": {"size": 10}, "Image": {"sprite": "red_dot"})", {379, 635, 389, 645}},
    };
    for (const auto& [fields, sides] : cases)
        EXPECT_THAT(Canvas::ScreenArea(Show("{" + fields + "}")), Spans(sides.x, sides.y, sides.z, sides.w)) << fields;
}

TEST_F(LayoutTest, RootsAndOverlaysFollowTheWindow) {
    const std::string corner = R"("children": [{"children": [
        {"name": "corner", "Rect": {"anchor": "topRight", "pivot": "topRight", "size": 128}}]}])";
    const Node& onRoot = Show("{" + corner + "}").Descendant("corner");
    const Node& onOverlay = Build(R"({"Canvas": {}, )" + corner + "}").Descendant("corner");
    // The canvas keeps its width of 768 units and changes its height: 768 * 960 / 540 is about
    // 1365. A unit is now 540 / 768 of a pixel, so the corner of 128 units covers 90 pixels, on
    // the root and the overlay alike.
    Screen::setSize({540, 960});
    Step();
    EXPECT_EQ(mCanvas->Get<Rect>().size(), Vec2(768, 1365));
    EXPECT_NEAR(mCanvas->Get<Canvas>().camera()->orthographicSize(), 6.83, 0.01);
    EXPECT_THAT(Canvas::ScreenArea(onRoot), Spans(450, 870, 540, 960));
    EXPECT_THAT(Canvas::ScreenArea(onOverlay), Spans(450, 870, 540, 960));
}

TEST_F(LayoutTest, AnchoredAndLocalPositionsAreOneThing) {
    Node& node = Show(R"({"Rect": {"anchor": "right", "at": [-50, 0]}})");
    Rect& rect = node.Get<Rect>();
    node.setLocalPosition({300, 7, 0});
    // The right anchor lies 384 units from the parent's centre, so a local x of 300 is 300 - 384 =
    // -84 from the anchor. Tweening that to 0 brings the local x to 384.
    EXPECT_EQ(rect.anchoredPosition(), Vec2(-84, 7));
    rect.MoveAnchored(Tween::Axis::x, 0, 0.1f);
    RunFor(0.2);
    EXPECT_THAT(node.localPosition(), IsNear(Vec3(384, 7, 0)));

    rect.setAnchors({{0, 0}, {1, 1}});
    // With the anchors at the parent's corners, the offsets are distances from them: 768 - 30 =
    // 738 and 1280 - 40 = 1240.
    rect.setOffsets({10, 20}, {-30, -40});
    EXPECT_THAT(Canvas::ScreenArea(node), Spans(10, 20, 738, 1240));
}

TEST_F(LayoutTest, AGridClosesUpOverInactiveChildren) {
    const Node& grid = Show(R"({"Grid": {"cell": [100, 50], "spacing": 10, "columns": 2, "fit": true},
        "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    // Two columns of 100 and two rows of 50, with 10 between them, make 210 by 110. The last row
    // holds only "c", which is centred in it.
    EXPECT_EQ(grid.Get<Rect>().size(), Vec2(210, 110));
    EXPECT_THAT(grid.Descendant("b").localPosition(), IsNear(Vec3(55, 30, 0)));
    EXPECT_THAT(grid.Descendant("c").localPosition(), IsNear(Vec3(0, -30, 0)));
    grid.Descendant("a").setActive(false);
    Step();
    // Without "a" the other two share a single row, so "c" moves to the right column and the row
    // is centred at y = 0.
    EXPECT_THAT(grid.Descendant("c").localPosition(), IsNear(Vec3(55, 0, 0)));
}

TEST_F(LayoutTest, WhatIsMaskedFadedOrOffScreenIsNotVisible) {
    // The mask reaches 50 units from its centre. "in" spans 45 to 65 and partly shows, while "out"
    // begins at 55 and is wholly cut off.
    const Node& view = Show(R"({"Rect": {"size": 100}, "Mask": {}, "Group": {}, "children": [
        {"name": "in", "Rect": {"at": [55, 0], "size": 20}}, {"name": "out", "Rect": {"at": [65, 0], "size": 20}}]})");
    EXPECT_TRUE(Canvas::IsVisible(view.Descendant("in")));
    EXPECT_FALSE(Canvas::IsVisible(view.Descendant("out")));
    view.Get<Group>().setOpacity(0);
    EXPECT_FALSE(Canvas::IsVisible(view.Descendant("in")));
    // The screen ends 384 units from its centre, and this rectangle starts at 390.
    EXPECT_FALSE(Canvas::IsVisible(Show(R"({"Rect": {"at": [400, 0], "size": 20}})")));
}

TEST_F(LayoutTest, ImagesPaintOnlyWhatShows) {
    // The full rectangle is 200 * 100 = 20000, and a fill of 0.3 leaves 6000. Keeping the ring's
    // square aspect shrinks it to 100 by 100, three quarters of which is 7500. A fully transparent
    // image must submit nothing.
    const std::pair<std::string, float> paintedAreas[] = {
        {R"({})", 20000},
        {R"({"color": "#ffffff00"})", 0},
        {R"({"sprite": "bar_fill", "fill": 0.3})", 6000},
        {R"({"sprite": "card_paper"})", 20000},
        {R"({"sprite": "white_ring", "keepAspect": true, "fillFrom": "ring", "fill": 0.75})", 7500},
    };
    for (const auto& [image, expected] : paintedAreas) {
        const Node& overlay =
            Build(R"({"Canvas": {}, "children": [{"Rect": {"size": [200, 100]}, "Image": )" + image + "}]}");
        DrawList list;
        overlay.Get<Canvas>().Submit(list);
        const auto corner = [&](size_t index) { return list.vertices()[list.indices()[index]].position; };
        float area = 0;
        for (size_t at = 0; at < list.indices().size(); at += 3)
            area += glm::length(glm::cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at))) / 2;
        EXPECT_NEAR(area, expected, 1) << image;
    }
}

TEST_F(LayoutTest, ThePictureHasOutlinedTextInOrderAndWithinItsMask) {
    // The text comes first among the children but has a canvas of order 1, so it must still cover
    // the image. The image is larger than the mask, which cuts it to 400 by 100.
    Show(R"({"Rect": {"size": [400, 100]}, "Mask": {}, "children": [
        {"Canvas": {"order": 1}, "Text": {"text": "I", "size": 200, "color": "#ff0000", "outline": "#00ff00"}},
        {"Rect": {"size": 600}, "Image": {"color": "#0000ff"}}]})");
    const Picture picture = mRuntime->Capture();
    // From the centre outwards the points hit the letter, its outline and the image beside it. The
    // last is 55 units up, past the mask's edge at 50, where only the black background is left.
    const std::pair<Vec2, Vec3> colors[] = {
        {{0, 0}, {1, 0, 0}}, {{27, 0}, {0, 1, 0}}, {{45, 0}, {0, 0, 1}}, {{0, 55}, {0, 0, 0}}};
    for (const auto& [point, color] : colors) EXPECT_THAT(Vec3(picture.at(OnScreen(point))), IsNear(color, 0.02f));
}

}  // namespace
}  // namespace rumble
