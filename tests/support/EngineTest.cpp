/*
 * Runs the engine for a test in a temporary folder, one fixed time step after another. The shipped
 * assets are linked in before the first runtime starts, and added resources are laid over that
 * link.
 */
#include "support/EngineTest.h"

#include "app/ComponentRegistry.h"
#include "engine/scene/Templates.h"
#include "playtest/StagedAssets.h"

namespace rumble {

EngineTest::EngineTest() : mOptions{mFolder.path() / "assets", mFolder.path() / "profile"} {
    std::filesystem::create_symlink(Files::ShippedFolder(), mOptions.dataFolder);
    Restart();
}

void EngineTest::Restart() {
    // Destroys the former runtime before it makes the new one, so the two never overlap.
    mRuntime.emplace(mOptions);
    RegisterGameComponents();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        mRuntime->Step(1.0 / mFramesPerSecond);
        mRuntime->AwaitSaves();
    }
}

// Rounds to the nearest frame: 0.11 seconds at 60 frames are 6.6, so 7 steps.
void EngineTest::RunFor(double realSeconds) { Step(static_cast<int>(std::lround(realSeconds * mFramesPerSecond))); }

void EngineTest::AddResource(const std::string& file, std::string_view bytes) {
    OverlayResource(mOptions.dataFolder, file, bytes);
}

Node& EngineTest::Build(std::string_view json, Node* parent) {
    // The counter gives each template a path of its own, so one build never replaces another.
    const std::string path = fmt::format("Test/built{}", ++mBuilt);
    AddResource(path + ".prefab", json);
    return Templates::Instantiate(path, parent);
}

}  // namespace rumble
