#include "support/PlayerTest.h"

#include "framework/scene/LoadingScene.h"

#include <nlohmann/json.hpp>

namespace rumble {

PlayerTest::PlayerTest() {
    mOptions.assets = mAssets.path();
    // Off a device, whether an advert is ready is the toss of a coin.
    mOptions.channel = "android_googleplay";
}

void PlayerTest::Arrive(int levelsCleared, Store::Values values) {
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
    do {
        game().Wait(kPatienceSeconds);
    } while (TapAny({"TaskPanel/close", "TaskPanel/nothanks", "TrialPanel/close", "TrialPanel/trial"}));
}

void PlayerTest::Enter(std::string_view button) {
    Tap(button);
    AwaitScene();
}

void PlayerTest::Shorten(std::string_view level, bool deadly) {
    const std::string path = fmt::format("Levels/{}.json", level);
    Json data = Files::ReadJson(Files::ShippedFolder() / "Game/Resources" / path);
    const auto at = [](std::string_view element, double z) {
        return Json{
            {"path", fmt::format("Entities/MapElement/{}", element)}, {"px", 0.0}, {"py", 0.9}, {"pz", z}, {"ry", 0}};
    };
    Json& elements = data["MapElements"] = Json::array();
    if (deadly) {
        elements.push_back(at("Vehicle/bus", 80));
        // With no rivals, who might get to it first.
        mAssets.PutRow("LevelTemplate", fmt::format("{0},normal,empty,0,,,,Levels/{0},,", level));
    }
    elements.push_back(at("Terminal/finish", 200));
    mAssets.Put(path, data.dump());
}

RaceOutcome PlayerTest::RaceToTheEnd(RidingStyle style) {
    constexpr double kLongestRaceSeconds = 240;
    constexpr int kMostLooks = 60;
    RaceOutcome outcome = Race(game(), kLongestRaceSeconds, style);
    for (int look = 0; look < kMostLooks; ++look) {
        if (game().WaitFor(LoadingScene::Loading, 1)) {
            AwaitScene();
            return outcome;
        }
        if (!game().IsVisible("GameSceneContinuePanel/adsIcon") && TapAny({"GameSceneContinuePanel/continue"})) {
            game().Until("DragToControlPanel");
            outcome = Race(game(), kLongestRaceSeconds, style);
        }
        TapAny({"TaskPanel/close", "nothanks", "TrialPanel/close", "GameSceneChallengeResultPanel/confirm"});
    }
    throw Error("the race led nowhere");
}

bool PlayerTest::TapAny(std::initializer_list<std::string_view> buttons) {
    const auto* button = std::ranges::find_if(buttons, [&](std::string_view path) { return game().CanTap(path); });
    if (button != buttons.end()) game().Tap(*button);
    return button != buttons.end();
}

}  // namespace rumble
