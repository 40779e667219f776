/*
 * Builds small scenes from JSON and checks which node a screen point hits and which events that
 * node then receives. Some tests ask Pointer::HitTest directly, while others press, move and
 * release through the fixture and read the outcome from a recorder or a button. Nodes shown later
 * lie over earlier ones, so the order of the Show calls is part of each scene.
 */
#include "InterfaceTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/controls/Button.h"

namespace rumble {
namespace {

using PointerTest = InterfaceTest;

struct Recorder : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { steps += "down "; }
    void OnPointerUp(const PointerEvent&) override { steps += "up "; }
    void OnDragBegin(const PointerEvent&) override { steps += "begin "; }
    void OnDrag(const PointerEvent& event) override { steps += fmt::format("drag{} ", event.delta.x); }
    void OnDragEnd(const PointerEvent&) override { steps += "end "; }

    std::string steps;
};

TEST_F(PointerTest, TheTopmostTakerIsHit) {
    // False means the point falls through to the backdrop. The probe at x 80 is inside a node 200
    // wide, but turned by 90 degrees the node reaches only 10 to either side. In the mask row the
    // child covers the point, yet its parent, moved up by 50, clips it to y 40 to 60.
    const std::pair<std::string, bool> takesThePoint[] = {
        {R"("Image": {"hit": true})", true},
        {R"("Button": {})", true},
        {R"("Image": {}, "Text": {"text": "hint"})", false},
        {R"("Button": {}, "Group": {"opacity": 0})", true},
        {R"("Button": {}, "scale": 0)", false},
        {R"("Button": {}, "rotation": [0, 0, 90])", false},
        {R"("Button": {}, "active": false)", false},
        {R"("Button": {}, "Canvas": {"order": -1})", false},
        {R"("Mask": {}, "position": [0, 50, 0], "children": [{"Rect": {"size": 500}, "Button": {}}])", false},
    };
    Node& backdrop = Show(R"({"Rect": {"anchor": "fill"}, "Image": {"hit": true}})");
    for (const auto& [fields, takes] : takesThePoint) {
        Node& node = Show(R"({"Rect": {"size": [200, 20]}, )" + fields + "}");
        EXPECT_EQ(Pointer::HitTest(OnScreen({80, 0})), takes ? &node : &backdrop) << fields;
        // A node left behind would cover the backdrop for the next row.
        node.DestroyNow();
    }
}

TEST_F(PointerTest, OrdersAndOverlaysOutrankTheTree) {
    const Node& raised = Show(R"({"Rect": {"size": 100}, "Button": {}, "Canvas": {"order": 100}})");
    Show(R"({"Rect": {"anchor": "fill"}, "Image": {"hit": true}})");
    EXPECT_EQ(Pointer::HitTest(OnScreen({0, 0})), &raised);
    const Node& overlay = Build(R"({"Canvas": {}, "Image": {"hit": true}})");
    EXPECT_EQ(Pointer::HitTest(OnScreen({0, 0})), &overlay);
}

TEST_F(PointerTest, ADragStartsAfterTenPixelsAndStaysWithThePressedNode) {
    Node& outer = Show(R"({"Rect": {"size": 100}, "children": [{"name": "inner", "Rect": {"size": 50}}]})");
    const Recorder& recorder = outer.Add<Recorder>();
    // A disabled handler takes no press, so the event goes up to the outer node.
    outer.Descendant("inner").Add<Recorder>().setEnabled(false);
    Press({0, 0});
    MoveTo({9, 0});
    EXPECT_EQ(recorder.steps, "down ");
    MoveTo({11, 0});
    // Deltas count from the last position: 11 - 9 = 2, then 300 - 11 = 289, although 300 is far
    // outside the node. The move after the release adds nothing.
    Release({300, 0});
    MoveTo({0, 0});
    EXPECT_EQ(recorder.steps, "down begin drag2 drag289 end up ");
}

TEST_F(PointerTest, AButtonClicksOnlyWhenReleasedOverItselfAndMayDieOfIt) {
    const Ref<Node> node = Show(R"({"Rect": {"size": 100}, "Button": {}})");
    // The handler destroys the button in the middle of its own click; the Ref then reads as empty.
    node->Get<Button>().onClick.Add([&] { node->DestroyNow(); });
    Press({0, 0});
    Release({200, 0});
    ASSERT_TRUE(node);
    Tap({0, 0});
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace rumble
