/*
 * Runs the level editor by touches on its list, buttons and scrollbar, and checks the road, the
 * camera, the shadow map and the file that is written. The fixture sets up a landscape screen, an
 * asset folder to which tests add themes and levels, and a level file inside the profile. Open
 * hands a file to the editor and reloads its scene; a plain Launch has no file and shows no write
 * button. Most expected numbers rest on segments 40 long and a road that starts at z = -40.
 */
#include "editor/EditorScene.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Run.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "playtest/Autopilot.h"
#include "playtest/StagedAssets.h"
#include "support/PlaythroughTest.h"

namespace rumble {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

FilePath ShippedLevels() { return Files::ShippedFolder() / "Game/Resources/Levels"; }

/// The map holds its reals in single precision.
void ExpectSameContent(const Json& written, const Json& original) {
    // The patch leads from the original to what was written, and anything but a changed real
    // fails. "op" is tested first because an added path does not exist in the original, where
    // looking it up would throw. A failed assertion leaves this helper, not the calling test.
    for (const Json& change : Json::diff(original, written)) {
        const Json::json_pointer place(change["path"].get<std::string>());
        ASSERT_TRUE(change["op"] == "replace" && original[place].is_number_float()) << change.dump();
        ASSERT_FLOAT_EQ(written[place].get<float>(), original[place].get<float>()) << change.dump();
    }
}

class EditorTest : public PlaythroughTest {
protected:
    EditorTest() {
        mOptions.assets = mAssets.path();
        mOptions.scene = "EditorScene";
        mOptions.size = {1280, 720};
    }

    // The file has to be handed over before the scene loads, and the step lets the new scene
    // start. A running game is kept, so one launch can open many files.
    void Open(const FilePath& file) {
        if (!mGame) Launch();
        EditorScene::HandOver(file);
        World::LoadScene("EditorScene");
        game().Step();
    }

    // Works on a copy, so that a tap on write does not change a shipped level.
    void OpenCopyOf(const FilePath& level) {
        Files::Replace(mFile, Files::Read(level));
        Open(mFile);
    }

    void ChooseTheme(const std::string& theme) {
        Tap("Dropdown");
        Tap("Template/" + theme);
    }

    /// The order of the list is the file system's.
    std::string listed(int row) { return game().Find("Content").children()[row].name(); }
    void Append(int row) { Tap("Content/" + listed(row)); }
    std::string length() { return game().TextOf("mapLength"); }
    float cameraZ() { return game().Find("MainCamera").localPosition().z; }
    static std::shared_ptr<Texture> shadows() { return ShaderGlobals::GetTexture(ShaderGlobals::kShadowMap); }

    /// A point of a node's rectangle, given in shares of it.
    Vec2 PointOf(std::string_view path, Vec2 share) {
        const Area area = Canvas::ScreenArea(game().Find(path));
        return glm::mix(area.min, area.max, share) / Vec2(Screen::size());
    }

    StagedAssets mAssets;
    FilePath mFile = mProfile.path() / "level.json";
};

TEST_F(EditorTest, ARoadIsLaidSurveyedAndTakenUpByTouches) {
    Launch();
    EXPECT_FALSE(game().IsVisible("write"));
    ChooseTheme("canyon");
    const std::string last = listed(game().Find("Content").children().size() - 1);
    EXPECT_FALSE(game().CanTap("Content/" + last));
    // The swipes begin on the list, and a length of 0 m afterwards shows that none of them counted
    // as a tap.
    for (int swipe = 0; swipe < 3; ++swipe) Drag(PointOf("Viewport", {0.5f, 0.1f}), PointOf("Viewport", {0.5f, 0.9f}));
    game().Wait(2);
    EXPECT_EQ(length(), "0 m");

    // The four pieces land at z = -40, 0, 40 and 80, and the wait lets the camera arrive at each.
    for (int count = 1; count <= 4; ++count) {
        Tap("Content/" + last);
        game().Wait(0.4);
        const Node& segment = game().Find("MapSegments").children()[count - 1];
        EXPECT_EQ(segment.name(), "Entities/Map/Segments/canyon/" + last);
        EXPECT_EQ(segment.localPosition().z, 40 * (count - 2));
        EXPECT_EQ(cameraZ(), segment.localPosition().z);
        EXPECT_EQ(length(), fmt::format("{} m", 40 * count));
        EXPECT_EQ(game().IsVisible("Scrollbar"), count > 2);
    }
    ExpectTextsToFit();

    // Halfway between the first piece at -40 and the last at 80 is 20.
    Drag(PointOf("Handle", {0.5f, 0.5f}), PointOf("Scrollbar", {0.5f, 0.5f}));
    EXPECT_NEAR(cameraZ(), 20, 1);
    Tap("removeLast");
    EXPECT_EQ(cameraZ(), 40) << "it jumps when the scrollbar was not at its end";
    Tap("removeLast");
    // The camera is on its way from 40 to the new last piece at 0, and a short wait catches it
    // about halfway.
    game().Wait(0.15);
    EXPECT_NEAR(cameraZ(), 20, 5) << "and otherwise glides";
    EXPECT_FALSE(game().IsVisible("Scrollbar"));
    // The third tap finds the road empty and changes nothing.
    for (const char* expected : {"40 m", "0 m", "0 m"}) {
        Tap("removeLast");
        EXPECT_EQ(length(), expected);
    }
    EXPECT_EQ(cameraZ(), -40);
    EXPECT_FALSE(shadows());
}

TEST_F(EditorTest, TheRoadShowsTheShadowsOfItsCasters) {
    Launch();
    ChooseTheme("city");
    Append(0);
    Append(1);
    game().Wait(0.4);
    ASSERT_TRUE(shadows());
    EXPECT_EQ(shadows()->size().y, 1024);
    EXPECT_NEAR(ShaderGlobals::GetFloat(ShaderGlobals::kShadowMapHeight), 80, 1);
    EXPECT_EQ(ShaderGlobals::GetFloat(ShaderGlobals::kShadowMapOffset), -40);

    const Picture shaded = game().runtime().Capture();
    // The scene is captured again without the map and with no step in between, so the pictures
    // differ by the shadows alone.
    ShaderGlobals::SetTexture(ShaderGlobals::kShadowMap, nullptr);
    const Picture plain = game().runtime().Capture();
    size_t darkened = 0;
    for (size_t at = 0; at < plain.pixels.size(); ++at) darkened += shaded.pixels[at].g + 8 < plain.pixels[at].g;
    // For a picture of 1280 by 720 pixels that means more than 4608 and fewer than 307200: enough
    // to be seen, but not a road that is dark all over.
    EXPECT_GT(darkened, plain.pixels.size() / 200);
    EXPECT_LT(darkened, plain.pixels.size() / 3);
}

TEST_F(EditorTest, AThemeListsOnlyItsTemplatesAndTheirPreviewsStandStill) {
    mAssets.Put("Entities/Map/Segments/yard/crate.prefab",
                R"({"MeshRenderer": {"mesh": "quad"}, "BoxCollider": {}, "RigidBody": {}})");
    mAssets.Put("Entities/Map/Segments/yard/notes.txt", "no template");
    mAssets.Put("Entities/Map/Segments/bare/notes.txt", "no template");
    // The file does not exist yet, which opens as an empty road.
    Open(mFile);
    ChooseTheme("yard");
    ASSERT_EQ(game().Find("Content").children().size(), 1);
    EXPECT_EQ(game().TextOf("Content/name"), "crate");
    EXPECT_FALSE(game().Find("mapNode").FindBelow<RigidBody>());
    Append(0);
    EXPECT_EQ(game().Find("MapSegments").children().size(), 1);
    EXPECT_FALSE(shadows()) << "the crate casts none";
    Tap("write");
    EXPECT_THAT(game().TextOf("tips/Text"), HasSubstr("yard/crate has no length")) << "a flat piece would never race";
    EXPECT_FALSE(fs::exists(mFile));

    ChooseTheme("bare");
    EXPECT_TRUE(game().Find("Content").children().empty());
    EXPECT_EQ(game().Find("Content").Get<Rect>().height(), 0);
}

TEST_F(EditorTest, ALengthenedLevelIsWrittenAndRaced) {
    OpenCopyOf(ShippedLevels() / "coast_01.json");
    EXPECT_EQ(length(), "400 m");
    EXPECT_TRUE(game().IsVisible("Scrollbar"));
    EXPECT_NEAR(cameraZ(), 0, 0.01);
    ChooseTheme("snow");
    const std::string appended = "Entities/Map/Segments/snow/" + listed(0);
    Append(0);
    EXPECT_EQ(length(), "440 m");
    Tap("write");
    EXPECT_EQ(game().TextOf("tips/Text"), "Written to level.json");

    Json expected = Files::ReadJson(ShippedLevels() / "coast_01.json");
    // The road is 400 long and starts at -40, so the next piece goes to 360.
    expected["MapSegments"].push_back({{"path", appended}, {"posZ", 360}, {"length", 40}});
    ExpectSameContent(Files::ReadJson(mFile), expected);

    // Takes the place of the first level, so that the normal game, started from the splash scene
    // in its usual screen size, races the edited road.
    mAssets.Put("Levels/coast_01.json", Files::Read(mFile));
    mOptions.scene = kSplashScene;
    mOptions.size = DriverOptions().size;
    Launch();
    EXPECT_TRUE(game().Find("MapSegments").FindChild(appended));
    EXPECT_EQ(Race(game(), 120).state, RaceOutcome::State::won);
}

// An opened road of two can be slid along; one taken down to two by hand cannot.
TEST_F(EditorTest, TheScrollbarShowsForTwoOpenedSegmentsButThreeLaid) {
    Files::Replace(mFile, R"({"MapSegments": [
        {"path": "Entities/Map/Segments/coast/bridge", "posZ": -40, "length": 40},
        {"path": "Entities/Map/Segments/coast/huts", "posZ": 0, "length": 40}],
        "MapElements": []})");
    Open(mFile);
    EXPECT_EQ(length(), "80 m");
    EXPECT_TRUE(game().IsVisible("Scrollbar"));
    Append(0);
    EXPECT_TRUE(game().IsVisible("Scrollbar"));
    Tap("removeLast");
    EXPECT_FALSE(game().IsVisible("Scrollbar"));
    EXPECT_EQ(length(), "80 m");
}

TEST_F(EditorTest, EveryShippedLevelKeepsItsContent) {
    int levels = 0;
    for (const FilePath& level : fs::directory_iterator(ShippedLevels())) {
        if (level.extension() != ".json") continue;
        SCOPED_TRACE(level.string());
        OpenCopyOf(level);
        // Without this, the copy itself would pass for what the editor wrote.
        fs::remove(mFile);
        Tap("write");
        ExpectSameContent(Files::ReadJson(mFile), Files::ReadJson(level));
        ++levels;
    }
    // A folder without levels would otherwise pass unnoticed.
    EXPECT_GT(levels, 0);
}

TEST_F(EditorTest, AnEmptyRoadAndAFailedWriteLeaveTheFileAlone) {
    Open(mFile);
    Tap("write");
    EXPECT_THAT(game().TextOf("tips/Text"), HasSubstr("at least one segment"));
    EXPECT_FALSE(fs::exists(mFile));

    Append(0);
    Tap("write");
    const std::string written = Files::Read(mFile);
    // A second piece makes the road differ from the file, so a write that went through would show.
    Append(0);
    // A folder named level.json.draft keeps a file of that name from being opened for writing.
    fs::create_directory(FilePath(mFile) += ".draft");
    Tap("write");
    EXPECT_THAT(game().TextOf("tips/Text"), HasSubstr("Not written: cannot write"));
    EXPECT_EQ(Files::Read(mFile), written);
}

TEST_F(EditorTest, AFileThatIsNoLevelEndsTheRun) {
    Files::Replace(mFile, R"({"MapSegments": 3})");
    Open(mFile);
    EXPECT_EQ(Run::exitCode(), EXIT_FAILURE);
    // The matcher wants exactly one error, so a second one would fail the test too.
    EXPECT_THAT(mLog.Take(Log::Level::error), UnorderedElementsAre(HasSubstr("level.json is no level")));
}

TEST_F(EditorTest, AMissingSegmentsFolderEndsTheRun) {
    mAssets.Put("Entities/Map/notes.txt", "makes this folder the test's own");
    // Takes away a link without touching its target, but would throw on a folder with content. The
    // Put above has to come first, so that the entry is removed from the test's own folder.
    fs::remove(mAssets.path() / "Game/Resources/Entities/Map/Segments");
    Launch();
    EXPECT_EQ(Run::exitCode(), EXIT_FAILURE);
    EXPECT_THAT(mLog.Take(Log::Level::error), UnorderedElementsAre(HasSubstr("there is no folder")));
}

}  // namespace
}  // namespace rumble
