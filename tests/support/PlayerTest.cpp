/*
 * Steers a whole game as a practised player would, on staged assets that a test can alter first.
 * Arrive() sets up the saved progress and starts the game, and Restart() launches it and clears
 * the popups. Shorten() has to come before the level is loaded; RaceToTheEnd() then rides it and
 * taps through the panels until a new scene stands. Most taps go through TapAny(), which skips
 * what cannot be tapped.
 */
#include "support/PlayerTest.h"

#include "engine/core/Input.h"
#include "engine/core/JsonDocument.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "framework/scene/LoadingScene.h"
#include "framework/ui/FingerHint.h"
#include "playtest/NodePaths.h"

#include <set>

namespace rumble {

using testing::IsEmpty;

PlayerTest::PlayerTest() {
    mOptions.assets = mAssets.path();
    // Off a device, whether an advert is ready is the toss of a coin.
    mOptions.channel = "android_googleplay";
}

void PlayerTest::Arrive(int levelsCleared, Store::Values values) {
    // Marks the tutorial's steps as done. Emplacing leaves a value that the caller passed under
    // the same key as it is.
    for (const char* step : {"Trial", "TrialGet", "Buy", "Use", "Upgrade", "ClickChallenge"})
        values.emplace(fmt::format("guideFirst{}", step), 1);
    values.emplace("gamePlayTimes", levelsCleared);
    mOptions.values = std::move(values);
    Restart();
}

void PlayerTest::Restart() {
    Launch();
    DismissPopups();
}

void PlayerTest::DismissPopups() {
    // By then a trial offer has grown its way out, and a task that was complete has been paid.
    constexpr double kPatienceSeconds = 1.5;
    // Closing one panel may let another open, so it waits again after each tap and ends only when
    // a full wait leaves nothing to tap.
    do {
        game().Wait(kPatienceSeconds);
    } while (TapAny({"TaskPanel/close", "TaskPanel/nothanks", "TrialPanel/close", "TrialPanel/trial"}));
}

void PlayerTest::ExpectFingerBeside(std::string_view button) {
    SCOPED_TRACE(button);
    // One clip of the tap, and a little more.
    constexpr double kTapSeconds = 1.2;
    // How far the tip may be from the button as it taps, and how deep the hand may reach into it, in pixels.
    constexpr float kTipSlack = 6;
    constexpr float kDepth = 16;
    const Node& target = game().Find(button);
    const Node& finger = game().Find(fmt::format("{}/finger", button));
    const Node& hand = finger.Descendant("hand");
    const Area screen{{0, 0}, Vec2(Screen::size())};
    bool tapped = false;
    // A set, so that a fault seen in many frames is reported once.
    std::set<std::string> faults;
    for (double waited = 0; waited < kTapSeconds; waited += game().frameSeconds(), game().Step()) {
        ASSERT_TRUE(NodePaths::IsVisible(hand));
        const Area box = Canvas::ScreenArea(hand);
        const Area own = Canvas::ScreenArea(target);
        // The part on the screen equals the whole box only if nothing sticks out.
        if (box.Overlap(screen) != box) faults.insert("it leaves the screen");
        // The hand's own position serves as the fingertip, carried from canvas to screen space;
        // the 1 makes the translation count.
        const Vec2 tip = Canvas::RootOf(hand)->worldToScreen() * Vec4(hand.position(), 1);
        // One touch during the tap is enough, as the hand moves to and fro.
        tapped = tapped || own.Grown(kTipSlack).Contains(tip);
        const Area over = box.Overlap(own);
        // The smaller side of the overlap is the depth: 40 by 10 pixels only grazes the button, 40
        // by 20 is more than 16 deep.
        if (!over.empty() && std::min(over.size().x, over.size().y) > kDepth) faults.insert("it lies over the button");
        for (Node& root : World::topLevel()) {
            for (const Text* text : root.AllBelow<Text>()) {
                if (text->text().empty() || !NodePaths::IsVisible(text->node()) || text->node().IsWithin(finger))
                    continue;
                // Measures the glyphs rather than the text's box, whose blank margins the hand may
                // cover.
                if (!box.Overlap(FingerHint::GlyphsOnScreen(*text)).empty())
                    faults.insert(fmt::format("it covers \"{}\"", text->text()));
            }
        }
    }
    EXPECT_TRUE(tapped) << "its tip never reaches the button";
    EXPECT_THAT(faults, IsEmpty());
}

void PlayerTest::Enter(std::string_view button) {
    Tap(button);
    AwaitScene();
}

void PlayerTest::Shorten(std::string_view level, bool deadly) {
    const std::string path = fmt::format("Levels/{}.json", level);
    // Reads the shipped level, so shortening one twice does not build on the first result.
    Json data = Files::ReadJson(Files::ShippedFolder() / "Game/Resources" / path);
    const auto at = [](std::string_view element, double z) {
        return Json{
            {"path", fmt::format("Entities/MapElement/{}", element)}, {"px", 0.0}, {"py", 0.9}, {"pz", z}, {"ry", 0}};
    };
    // Only the list of elements is emptied; the rest of the level stays as shipped.
    Json& elements = data["MapElements"] = Json::array();
    if (deadly) {
        elements.push_back(at("Vehicle/bus", 80));
        // With no rivals, who might get to it first.
        mAssets.PutRow("LevelTemplate", fmt::format("{0},normal,empty,0,,,,Levels/{0},,", level));
    }
    // Behind the bus at 80, so in a deadly level the rider meets the bus first.
    elements.push_back(at("Terminal/finish", 200));
    mAssets.Put(path, data.dump());
}

RaceOutcome PlayerTest::RaceToTheEnd(RidingStyle style) {
    constexpr double kLongestRaceSeconds = 240;
    constexpr int kMostLooks = 60;
    RaceOutcome outcome = Race(game(), kLongestRaceSeconds, style);
    for (int look = 0; look < kMostLooks; ++look) {
        // Each look waits up to a second for a change of scene, so the panels get about a minute
        // before it gives up.
        if (game().WaitFor(LoadingScene::Loading, 1)) {
            AwaitScene();
            return outcome;
        }
        // The advert icon marks a revive that has to be paid for by watching; that one is left to
        // the refusals below.
        if (!game().IsVisible("GameSceneContinuePanel/adsIcon") && TapAny({"GameSceneContinuePanel/continue"})) {
            game().Until("DragToControlPanel");
            // The ride after a revive replaces the earlier outcome, so the caller learns how the
            // last one ended.
            outcome = Race(game(), kLongestRaceSeconds, style);
        }
        TapAny({"TaskPanel/close", "nothanks", "TrialPanel/close", "GameSceneChallengeResultPanel/confirm"});
    }
    throw Error("the race led nowhere");
}

bool PlayerTest::TapAny(std::initializer_list<std::string_view> buttons) {
    // The order of the list is the priority, and nothing is waited for: with no button ready it
    // returns false at once.
    const auto* button = std::ranges::find_if(buttons, [&](std::string_view path) { return game().CanTap(path); });
    if (button != buttons.end()) game().Tap(*button);
    return button != buttons.end();
}

}  // namespace rumble
