#include "support/EngineTest.h"

#include "app/ComponentRegistry.h"
#include "engine/scene/Templates.h"

namespace rumble {
namespace {

namespace fs = std::filesystem;

/// Turns a link to a folder into a real folder of links, so that it can be written to.
void MakeWritable(const FilePath& folder) {
    if (!fs::is_symlink(folder)) {
        fs::create_directory(folder);
        return;
    }
    const FilePath original = fs::canonical(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(original))
        fs::create_symlink(entry, folder / entry.path().filename());
}

}  // namespace

EngineTest::EngineTest() : mOptions{mFolder.path() / "assets", mFolder.path() / "profile"} {
    fs::create_symlink(Files::ShippedFolder(), mOptions.dataFolder);
    Restart();
}

void EngineTest::Restart() {
    mRuntime.emplace(mOptions);
    RegisterGameComponents();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) mRuntime->Step(1.0 / mFramesPerSecond);
}

void EngineTest::RunFor(double realSeconds) { Step(static_cast<int>(std::lround(realSeconds * mFramesPerSecond))); }

void EngineTest::AddResource(const std::string& file, std::string_view bytes) {
    FilePath path = mOptions.dataFolder;
    for (const FilePath& name : FilePath("Game/Resources") / file) {
        MakeWritable(path);
        path /= name;
    }
    Files::Replace(path, bytes);
}

Node& EngineTest::Build(std::string_view json, Node* parent) {
    const std::string path = fmt::format("Test/built{}", ++mBuilt);
    AddResource(path + ".prefab", json);
    return Templates::Instantiate(path, parent);
}

}  // namespace rumble
