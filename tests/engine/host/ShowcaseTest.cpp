/*
 * Renders one scene that holds a bit of everything, then takes its parts away one by one and
 * demands that each loss shows in the picture. Every picture is compared with the one just before
 * it, so the changes pile up and their order matters. A feature that silently stops drawing fails
 * under its own label.
 */
#include "engine/anim/Animator.h"
#include "engine/core/files/Resources.h"
#include "engine/render/Environment.h"
#include "engine/render/ShaderGlobals.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using ShowcaseTest = EngineTest;

// The "use" entries place resources and "override" reaches into them by node name. The names en,
// ru, ko, panel, flame, scrambler and player are looked up by the test, so they must stay in step
// with it.
constexpr std::string_view kScene = R"({"children": [
  {"name": "eye", "position": [2, 2.6, -4.2], "rotation": [10, -20, 0], "Camera": {"main": true, "hiddenLayers": ["UI"]}},
  {"use": "Entities/Map/Segments/coast/village", "position": [0, 0, -10]},
  {"use": "Entities/Map/Segments/coast/huts", "position": [0, 0, 30]},
  {"use": "Entities/Map/Segments/coast/sea_arch", "position": [0, 0, 70]},
  {"use": "Models/Motorcycles/scrambler", "override": {"accelerate": {"children": [
    {"name": "flame", "use": "Effect/ITO/boost_flame", "position": [0.28, 0.62, -1]}]}}},
  {"use": "Entities/Player/player", "override": {"skinRookie": {"active": true}}},
  {"use": "Entities/Information/shadow"},
  {"use": "UI/Styles/Interface", "override": {"Canvas": {"children": [
    {"name": "panel", "Rect": {"at": [0, 480], "size": [640, 280]}, "Image": {"sprite": "card_slate"}, "children": [
      {"name": "en", "use": "UI/Styles/Label", "Rect": {"at": [0, 75]}, "Text": {"size": 46, "text": "Full throttle!"}},
      {"name": "ru", "use": "UI/Styles/Label", "Rect": {"at": [0, 5]}, "Text": {"size": 46, "text": "Полный газ!"}},
      {"name": "ko", "use": "UI/Styles/Label", "Rect": {"at": [0, -65]}, "Text": {"size": 46, "text": "전속력으로!"}}]}]}}}]})";

TEST_F(ShowcaseTest, EveryPartOfTheEngineShowsInOnePicture) {
    Node& scene = Build(kScene);
    Environment::setSky(Resources::Load<Material>("Materials/Sky/coast"));
    Environment::setFogColor(ColorFromBytes(190, 232, 250));
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveY, -14);
    // Must differ from zero, or setting it to zero later would change nothing.
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveX, -0.4f);
    RunFor(0.5);
    Picture before = mRuntime->Capture();
    before.WritePng("showcase.png");

    // The name is captured by value, since the parameter is gone when the returned function runs.
    const auto hide = [&](const char* name) { return [&scene, name] { scene.Descendant(name).setActive(false); }; };
    // A new pose needs frames to show, so this change lets time pass. The flame is hidden by then,
    // and its moving particles cannot pass for the animation.
    const auto swing = [&] {
        scene.Descendant("player").Get<Animator>().Play("swing");
        RunFor(0.2);
    };
    // Children go before their parents: hiding the panel first would take the three labels with
    // it, and their own turns would change no pixel. The same holds for the flame on the
    // motorcycle.
    const std::pair<const char*, Callback> changes[] = {
        {"English", hide("en")},
        {"Russian", hide("ru")},
        {"Korean", hide("ko")},
        {"the panel", hide("panel")},
        {"particles", hide("flame")},
        {"animation", swing},
        {"the motorcycle", hide("scrambler")},
        {"the bend", [] { ShaderGlobals::SetFloat(ShaderGlobals::kCurveX, 0); }},
        {"fog", [] { Environment::setFogColor(kWhite); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        const Picture after = mRuntime->Capture();
        int changed = 0;
        for (size_t pixel = 0; pixel < after.pixels.size(); ++pixel)
            changed += after.pixels[pixel] != before.pixels[pixel];
        // Asks for more than a few stray pixels, so that slight noise does not count as a visible
        // change.
        EXPECT_GT(changed, 500) << what;
        before = after;
    }
}

}  // namespace
}  // namespace rumble
