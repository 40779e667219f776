/*
 * Launches the real game and operates it by taps and drags. Launch() replaces any running game,
 * and Tap() waits for a button and lets it settle before pressing. AwaitScene() follows a change
 * of scene from start to end and throws if either fails to come.
 */
#include "support/PlaythroughTest.h"

#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "framework/scene/LoadingScene.h"
#include "playtest/NodePaths.h"

namespace rumble {

void PlaythroughTest::Launch() {
    // Carries the old game's date into the new one. It is read first, because the next line
    // destroys that game.
    if (mGame) mOptions.date = Calendar::now();
    mGame.emplace(mOptions);
    // The values seed one launch only, so a later one goes by what the game has saved.
    mOptions.values.clear();
    if (mOptions.scene == kSplashScene) AwaitScene();
}

void PlaythroughTest::AwaitScene() {
    constexpr double kPatienceSeconds = 15;
    // Waits for the loading to begin before it waits for the end; otherwise the moment before the
    // switch would pass for its end.
    if (!game().WaitFor(LoadingScene::Loading, kPatienceSeconds)) throw Error("no switch of scenes began");
    if (!game().WaitFor(std::not_fn(LoadingScene::Loading), kPatienceSeconds)) throw Error("the switch never ended");
}

void PlaythroughTest::Tap(std::string_view path, double patienceSeconds) {
    // Long enough for a panel's bouncing entrance.
    constexpr double kSettleSeconds = 0.6;
    game().WaitFor([&] { return game().CanTap(path); }, patienceSeconds);
    game().Wait(kSettleSeconds);
    game().Tap(path);
}

void PlaythroughTest::Drag(Vec2 from, Vec2 to) {
    constexpr int kFrames = 10;
    game().Press(from);
    // Starts at 1, so the tenth move lands exactly on the target: from 0 to 100 it goes 10, 20 and
    // on to 100.
    for (int frame = 1; frame <= kFrames; ++frame) game().Move(Lerp(from, to, static_cast<float>(frame) / kFrames));
    game().Release();
}

void PlaythroughTest::ExpectTextsToFit() {
    for (Node& root : World::topLevel()) {
        for (const Text* text : root.AllBelow<Text>()) {
            if (!NodePaths::IsVisible(text->node())) continue;
            EXPECT_FALSE(text->overflows()) << text->node().path() << ": " << text->text();
            // A visible text whose node name starts with "@" must have been given some content.
            EXPECT_FALSE(text->node().name().starts_with("@") && text->text().empty()) << text->node().path();
        }
    }
}

}  // namespace rumble
