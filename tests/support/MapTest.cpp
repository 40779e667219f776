/*
 * Builds a level from JSON text and lets the player ride through it. The constructor prepares the
 * game's data and an empty map, BuildLevel() fills that map, AddHost() places the player and
 * starts play, and RideTo() steps until he has got far enough. RideTo() and PutHostAt() use the
 * host that AddHost() stores, so it has to come first.
 */
#include "support/MapTest.h"

#include "data/GameManager.h"
#include "data/Sound2DKey2AudioProxy.h"
#include "data/tables/items/MotorcycleTemplate.h"
#include "data/tables/items/WeaponTemplate.h"
#include "engine/core/JsonDocument.h"
#include "framework/platform/VeskApplication.h"
#include "race/rider/Player.h"

namespace rumble {

MapTest::MapTest() {
    VeskApplication::Instance();
    Sound2DKey2AudioProxy::Install();
    GameManager::Init();
    mMap = Node::Create("MapRoot").Add<GameWorldMap>();
}

void MapTest::BuildLevel(std::string_view elements) {
    Json level{{"MapSegments", Json::array()}, {"MapElements", Json::parse(fmt::format("[{}]", elements))}};
    // Segments 40 long and 40 apart join without a gap.
    for (const int z : {-40, 0, 40}) {
        level["MapSegments"].push_back({{"path", "Entities/Map/Segments/coast/huts"}, {"posZ", z}, {"length", 40}});
    }
    mMap->SerializeDocument(level, false);
}

std::string MapTest::Entry(std::string_view name, float x, float z, std::string_view more) {
    // Doubled braces print as single ones. The comma comes only with further keys, as JSON allows
    // none before a closing brace.
    return fmt::format(R"({{"path": "Entities/MapElement/{}", "px": {:.2f}, "pz": {:.2f}{}{}}})", name, x, z,
                       more.empty() ? "" : ",", more);
}

MotorcycleHost& MapTest::AddHost(float x, float z) {
    mHost = MotorcycleHost::Create(*MotorcycleTemplate::Require("scrambler"), 1, *mMap, "tire_dust");
    mHost->player()->SetWeapon(*WeaponTemplate::Require("fist"), 1);
    // Set before PutHostAt(), which takes the host's x from it.
    mHost->targetX = x;
    PutHostAt(z);
    mMap->Play();
    return *mHost;
}

void MapTest::RideTo(float z) {
    mHost->drive = true;
    // Gives up silently after a minute's frames, so a test that depends on the arrival has to
    // check the position.
    for (int frame = 0; frame < 60 * mFramesPerSecond && mHost->node().position().z < z; ++frame) Step();
}

}  // namespace rumble
