/*
 * Plays finger and keyboard input against scroll lists, a scrollbar, a dropdown and a text input,
 * then checks positions, reported values and texts. Widgets find their parts among child nodes
 * such as Content, Handle, Label or List, so the names in the JSON matter. Results that need time,
 * such as coasting or springing back, are read after RunFor.
 */
#include "engine/core/time/Clock.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/TextInput.h"

namespace rumble {
namespace {

using testing::ElementsAre;
using WidgetTest = InterfaceTest;

// Content 1000 high in a view of 400 leaves 600 to scroll. The button on the content shows whether
// a drag is mistaken for a click.
constexpr std::string_view kList = R"({"Rect": {"size": 400}, "ScrollView": {}, "Mask": {}, "children": [
    {"name": "Content", "Rect": {"anchor": "fillTop", "pivot": "top", "size": [0, 1000]}, "Button": {}}]})";

TEST_F(WidgetTest, AListFollowsTheFingerThenCoastsToItsEndWhileTheGameIsPaused) {
    // With the game clock stopped, the coasting has to run on unscaled time.
    Clock::setScale(0);
    const Rect& content = Show(kList).Get<ScrollView>().content();
    content.node().Get<Button>().onClick.Add([] { ADD_FAILURE() << "a drag is no click"; });
    Press({0, -150});
    for (float y = -100; y <= 100; y += 50) MoveTo({0, y});
    // The distance counts from -100, where the first move starts the drag, and not from the press
    // at -150: 100 + 100 = 200.
    EXPECT_NEAR(content.anchoredPosition().y, 200, 0.1);
    Release({0, 150});
    RunFor(3);
    EXPECT_NEAR(content.anchoredPosition().y, 600, 0.01);
}

TEST_F(WidgetTest, AListResistsPastItsEndAndShortContentRestsAtTheTop) {
    Rect& content = Show(kList).Get<ScrollView>().content();
    content.setHeight(300);
    // Content of 300 fits into 400, so both directions are past an end. After the first move
    // starts the drag, 200 more pixels shift the content by only 40 to 100.
    for (const float direction : {-1, 1}) {
        Press({0, 0});
        MoveTo({0, 20 * direction});
        MoveTo({0, 220 * direction});
        EXPECT_NEAR(content.anchoredPosition().y, 70 * direction, 30);
        Release({0, 220 * direction});
        RunFor(2);
        EXPECT_NEAR(content.anchoredPosition().y, 0, 0.01);
    }
}

TEST_F(WidgetTest, AScrollbarReportsOnlyRealChanges) {
    const Node& node = Show(R"({"Rect": {"size": [40, 440]}, "Scrollbar": {},
        "children": [{"name": "Handle", "Rect": {"size": 40}}]})");
    auto& bar = node.Get<Scrollbar>();
    std::vector<float> values;
    bar.onValueChanged.Add([&](float value) { values.push_back(value); });
    // Setting 0 changes nothing, 7 is clamped to 1, the following 1 is a repeat and NAN is
    // ignored, so a single 1 is reported.
    for (const float value : {0.0f, 7.0f, 1.0f, NAN}) bar.setValue(value);
    // The handle of 40 travels 400 within 440, from -200 to 200, so a tap at -100 gives 100 / 400
    // = 0.25.
    Tap({0, -100});
    EXPECT_THAT(values, ElementsAre(1, testing::FloatNear(0.25, 1e-3)));
    EXPECT_THAT(node.Descendant("Handle").localPosition(), IsNear(Vec3(0, -100, 0), 0.1f));
}

TEST_F(WidgetTest, ADropdownOpensAboveEverythingAndClosesOnAnyTap) {
    AddResource("Test/row.prefab", R"({"Rect": {"size": [200, 50]}, "Text": {}})");
    const Node& node = Show(R"({"Rect": {"size": [200, 50]}, "Dropdown": {"row": "Test/row"}, "children": [
        {"name": "Label", "Text": {}},
        {"name": "List", "active": false, "Rect": {"anchor": "bottom", "pivot": "top"}, "Grid": {"columns": 1, "fit": true}}]})");
    // This image comes later and covers y -230 to -30, where the list unfolds. The tap on "snow"
    // gets through only if the open list is raised above it.
    Show(R"({"Rect": {"at": [0, -130], "size": 200}, "Image": {"hit": true}})");
    auto& dropdown = node.Get<Dropdown>();
    dropdown.setOptions({"coast", "snow"});
    std::vector<int> choices;
    dropdown.onValueChanged.Add([&](int index) { choices.push_back(index); });
    Tap(node);
    // A tap elsewhere closes the list without reporting a choice.
    Tap({300, 600});
    EXPECT_FALSE(node.Descendant("List").active());
    Tap(node);
    Tap(node.Descendant("snow"));
    EXPECT_THAT(choices, ElementsAre(1));
    EXPECT_EQ(node.Descendant("Label").Get<Text>().text(), "snow");
    EXPECT_FALSE(node.Descendant("List").active());
}

TEST_F(WidgetTest, AnInputTakesWholeCharactersWhileItHasTheKeyboard) {
    Node& node = Show(R"({"Rect": {"size": [300, 60]}, "TextInput": {"limit": 4},
        "children": [{"name": "Text", "Text": {}}, {"name": "Placeholder"}]})");
    // Typed text is queued for the next frame's input, so a step has to pass before the widget
    // sees it.
    const auto type = [&](std::string keys) {
        Input::next().typed = std::move(keys);
        Step();
        return node.Get<TextInput>().text();
    };
    EXPECT_EQ(type("x"), "");
    Tap(node);
    // The first backspace finds nothing to delete and the second removes the two-byte я whole. The
    // limit of 4 counts characters, not bytes, so "ef" is dropped.
    EXPECT_EQ(type("\baя\b勝cdef"), "a勝cd");
    EXPECT_FALSE(node.Descendant("Placeholder").active());
    Tap({0, 300});
    EXPECT_EQ(type("\b"), "a勝cd");
}

}  // namespace
}  // namespace rumble
