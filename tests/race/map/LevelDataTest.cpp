/*
 * Checks the reading and writing of level data, the messages for faulty entries, and the shadow
 * map that a level brings along. One constant holds a level with many kinds of element in exactly
 * the form that the writer produces, and serves both as the expected text and as the sound base
 * from which each faulty level is made. The last test loads every shipped level and compares it
 * with its table row, down to whether its urgent tasks can be done.
 */
#include "data/tables/levels/LevelTemplate.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/files/Resources.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/assets/Texture.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/map/LevelData.h"
#include "support/MapTest.h"

namespace rumble {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LevelDataTest = MapTest;

constexpr const char* kPier = "Entities/Map/Segments/coast/pier";

constexpr std::string_view kEveryKind = R"({
  "MapSegments": [
    { "path": "Entities/Map/Segments/coast/pier", "posZ": 0, "length": 40 },
    { "path": "Entities/Map/Segments/snow/lake", "posZ": 40, "length": 40 }
  ],
  "MapElements": [
    { "path": "Entities/MapElement/Accelerator/boost", "px": -3.5, "pz": 12.0 },
    { "path": "Entities/MapElement/Accelerator/rocket_ramp", "px": 0.100000001490116, "pz": 12.0 },
    { "path": "Entities/MapElement/Vehicle/bus", "px": 3.0, "pz": 30.0, "ry": 180 },
    { "path": "Entities/MapElement/Walker/granny", "px": 4.0, "pz": 40.0, "ry": 270 },
    { "path": "Entities/MapElement/AirBlock/air_block", "px": 0.0, "pz": 50.0, "sx": 2.5, "sy": 3.0, "sz": 1.0 },
    { "path": "Entities/MapElement/Treasure/gem", "px": 0.0, "py": 1.5, "pz": 60.0 },
    { "path": "Entities/MapElement/Obstacle/hay", "px": 0.0, "pz": 70.0 },
    { "path": "Entities/MapElement/SlowZone/oil", "px": 0.0, "pz": 80.0 },
    { "path": "Entities/MapElement/Animated/ufo", "px": 1.0, "py": 8.0, "pz": 90.0, "rx": 10, "ry": 200, "rz": 350 },
    { "path": "Entities/MapElement/Terminal/finish", "px": 0.0, "pz": 100.0 }
  ]
}
)";

TEST_F(LevelDataTest, ALevelReadInAnyOrderIsWrittenBackUnchangedAndSorted) {
    Json level = Json::parse(kEveryKind);
    // Two entries share pz 12.0, and reversing swaps them too. A sort by pz alone that kept equal
    // entries in their given order would write them back the wrong way round.
    std::ranges::reverse(level["MapElements"].get_ref<Json::array_t&>());
    mMap->SerializeDocument(level, true);

    EXPECT_EQ(LevelData::Text(mMap->ToJson()), kEveryKind);
    // The segments add up to 40 + 40 = 80, while the race's length comes from the finish at 100,
    // plus 1.
    EXPECT_EQ(mMap->mapLength(), 80);
    EXPECT_EQ(mMap->length(), 101);
}

TEST_F(LevelDataTest, RealsAlwaysLookLikeReals) {
    // The ".0" of a whole number matters, because the reader refuses an integer where it wants a
    // real. The other values show where plain decimals give way to an exponent. Text ends its
    // output with a line break.
    for (const auto& [value, text] :
         {std::pair{12.0, "12.0"}, {2.5e-5, "0.000025"}, {2e-6, "2E-06"}, {1e15, "1E+15"}}) {
        EXPECT_EQ(LevelData::Text(value), std::string(text) + "\n");
    }
}

TEST_F(LevelDataTest, FaultyDataNamesTheLevelAndTheEntry) {
    // Each case changes one place, given as a JSON Pointer, in a fresh copy of the sound level.
    // The number 4294967296 is 2 to the power of 32, whole but too large for 32 bits, so it must
    // be refused rather than wrapped round to 0.
    const struct {
        const char* pointer;
        const char* value;  // Null removes the key.
        const char* complaint;
    } cases[] = {
        {"/MapSegments", "[]", R"("MapSegments" is empty)"},
        {"/MapElements", nullptr, R"("MapElements" is missing)"},
        {"/MapSegments/1/length", "0", R"(MapSegments[1]: "length" must be above 0)"},
        {"/MapSegments/1/posZ", "4294967296", R"(MapSegments[1]: "posZ" must be an integer)"},
        {"/MapElements/0/px", "1", R"(MapElements[0]: "px" must be a real)"},
        {"/MapElements/2/ry", "90.0", R"(MapElements[2]: "ry" must be an integer)"},
        {"/MapElements/5/py", nullptr, R"(MapElements[5]: "py" is missing)"},
        {"/MapElements/6/path", R"("Entities/nothing")", "MapElements[6]"},
        {"/MapElements/7/path", R"("Entities/Boss/rocket")", "MapElements[7]"},
        {"/ShadowMap", R"({"path": "x", "width": 1.0, "height": 1.0})", R"(ShadowMap: "offset" is missing)"},
    };
    for (const auto& [pointer, value, complaint] : cases) {
        // In a JSON Patch, "add" on an existing key replaces its value, so it serves for changed
        // and for new keys. "remove" ignores the value, but the text still has to parse, hence the
        // "0".
        const Json change{
            {"op", value ? "add" : "remove"}, {"path", pointer}, {"value", Json::parse(value ? value : "0")}};
        AddResource("Levels/faulty.json", Json::parse(kEveryKind).patch(Json::array({change})).dump());
        EXPECT_THAT([&] { mMap->Serialize("Levels/faulty", true); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Levels/faulty"), HasSubstr(complaint))));
    }

    // A piece of road just outside the data folder.
    const FilePath outside = mFolder.path() / "outside";
    // The copy is a real prefab, so the complaint must come from where the path leads and not from
    // an absent file. The extension is added to a temporary, which leaves outside without it for
    // the relative path below.
    Files::Replace(FilePath(outside) += ".prefab", Files::Read(Resources::FileOf(kPier, ".prefab")));
    Json level = ParseJson(kEveryKind);
    level["MapSegments"][1]["path"] = outside.lexically_relative(mOptions.dataFolder / "Game/Resources");
    AddResource("Levels/faulty.json", level.dump());
    EXPECT_THAT([&] { mMap->Serialize("Levels/faulty", true); },
                ThrowsMessage<Error>(AllOf(HasSubstr("MapSegments[1]"), HasSubstr("leads out of"))));

    AddResource("Levels/faulty.json", TooDeepJson());
    EXPECT_THAT([&] { mMap->Serialize("Levels/faulty", true); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Levels/faulty"), HasSubstr("nest deeper than 100"))));
}

TEST_F(LevelDataTest, TheShadowMapIsInstalledOnlyOnRequest) {
    // The request without the shadow map has to come first, since the shader globals keep what a
    // later call installs.
    mMap->Serialize("Levels/coast_01", false);
    EXPECT_EQ(ShaderGlobals::GetTexture(ShaderGlobals::kShadowMap), nullptr);
    mMap->Serialize("Levels/coast_01", true);
    EXPECT_NE(ShaderGlobals::GetTexture(ShaderGlobals::kShadowMap), nullptr);
    EXPECT_EQ(ShaderGlobals::GetFloat(ShaderGlobals::kShadowMapOffset), -40);
}

// Each race would otherwise keep the picture of the one before it.
TEST_F(LevelDataTest, ALevelsShadowMapStandsInForTheDefaultUntilTheNextScene) {
    using namespace ShaderGlobals;
    GameWorldUtils::SetDefaultShadowMap();
    // Held weakly, because a shared pointer here would keep the texture alive and expired() could
    // not show that the game has let go of it.
    const std::weak_ptr<Texture> standard = GetTexture(kShadowMap);
    GameWorldUtils::SetDefaultShadowMap();
    EXPECT_EQ(Resources::Find<Texture>("DefaultShadowMap"), standard.lock()) << "the same picture again stays";

    mMap->Serialize("Levels/coast_01", true);
    const std::weak_ptr<Texture> own = GetTexture(kShadowMap);
    EXPECT_TRUE(standard.expired());
    GameWorldUtils::SetDefaultShadowMap();
    EXPECT_TRUE(own.expired());
    EXPECT_NE(GetTexture(kShadowMap), nullptr);
    EXPECT_EQ(GetFloat(kShadowMapWidth), 1);
    EXPECT_EQ(GetFloat(kShadowMapOffset), 0);
}

/// What an urgent task needs on the road, as a piece of its template's path.
std::string_view NeededFor(UrgentTaskType type) {
    // Each piece is looked for anywhere in the path, so "ramp" finds plain ramps and rocket ramps,
    // while "/rocket_ramp" finds just the latter. A type without an entry gives an empty piece,
    // and the caller then skips the task.
    static const std::map<UrgentTaskType, std::string_view> kNeeds{{UrgentTaskType::accelerate, "/boost"},
                                                                   {UrgentTaskType::gem, "/gem"},
                                                                   {UrgentTaskType::hitObstacle, "/Obstacle/"},
                                                                   {UrgentTaskType::jump, "ramp"},
                                                                   {UrgentTaskType::treasure, "/rocket_ramp"}};
    return kNeeds.contains(type) ? kNeeds.at(type) : "";
}

/// Of those that stand abreast, a rider can only have one.
int CountInReach(const Json& level, std::string_view pathPiece) {
    // A set of z values counts each row once: gems at 80, 80 and 95 make 2. Entries count as
    // abreast only if their pz is exactly equal.
    std::set<float> rows;
    for (const Json& entry : level["MapElements"]) {
        if (LevelData::String(entry, "path").find(pathPiece) != std::string::npos)
            rows.insert(entry["pz"].get<float>());
    }
    return static_cast<int>(rows.size());
}

TEST_F(LevelDataTest, EveryShippedLevelLoadsAndSuitsItsRow) {
    for (const Row<LevelTemplate>& row : LevelTemplate::Lis()) {
        SCOPED_TRACE(row->key);
        auto& map = Node::Create("level").Add<GameWorldMap>();
        map.Serialize(row->resPath, true);
        map.InitPlayers(row->aiList);

        EXPECT_NE(ShaderGlobals::GetTexture(ShaderGlobals::kShadowMap), nullptr);
        EXPECT_TRUE(Resources::Exists(row->curvedMap, Texture::kExtension));
        // InitPlayers can leave out a rival whose row on the grid is blocked, so equal sizes show
        // that the level's own elements leave room for all of them.
        EXPECT_EQ(map.players().size(), row->aiList.size());
        // Compares two conditions: boss levels must be longer than a million, and all other levels
        // must not be.
        EXPECT_EQ(map.length() > 1e6f, row->type == LevelType::boss);
        for (const Row<UrgentTaskTemplate>& task : row->urgentTaskList) {
            const std::string_view needed = NeededFor(task->type);
            if (needed.empty()) continue;
            EXPECT_GE(CountInReach(map.ToJson(), needed), task->value) << task->key;
        }
        // Removes the map at once, so that it is gone before the next level is loaded.
        map.node().DestroyNow();
    }
}

}  // namespace
}  // namespace rumble
