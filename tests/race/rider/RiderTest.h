/*
 * Sets up a map on an empty road and puts riders on it. The constructor opens the map for the
 * first run; StartOver() begins another by restarting the runtime, laying the road and opening a
 * new map, in that order. The Add methods tie their riders to the shared mMap, so StartOver() has
 * to come before them. A test then starts the ride and drives it frame by frame, with RunUntil()
 * stopping at a condition.
 */
#pragma once

#include "data/GameManager.h"
#include "data/Sound2DKey2AudioProxy.h"
#include "data/tables/levels/AITemplate.h"
#include "race/map/GameWorldMap.h"
#include "race/map/elements/MapElementJumpingPlatform.h"
#include "race/rider/MotorcycleAI.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"
#include "support/RoadTest.h"

#include <deque>

namespace rumble {

/// An empty road with a map, for the shipped motorcycles to race on.
class RiderTest : public RoadTest {
protected:
    RiderTest() { OpenMap(); }

    /// Clears the road, in a new run.
    void StartOver(int framesPerSecond = 60) {
        mFramesPerSecond = framesPerSecond;
        Restart();
        LayRoad();
        OpenMap();
    }

    MotorcycleHost& AddHost(float x = 0, float z = 0, std::string_view weapon = "fist",
                            std::string_view model = "scrambler") {
        auto& host = MotorcycleHost::Create(*MotorcycleTemplate::Require(model), 1, *mMap, "tire_dust");
        host.node().setPosition({x, 0, z});
        host.player()->SetWeapon(*WeaponTemplate::Require(weapon), 1);
        // Aims at the lane it starts in, so that it rides straight until a test moves the target.
        host.targetX = x;
        host.drive = true;
        return host;
    }

    /// A peaceful, sturdy rider who rides straight on at the player's speed, until the test changes the row.
    AITemplate& Dummy() {
        AITemplate& row = mRows.emplace_back(*AITemplate::Require("pip"));
        row.motorList = {MotorcycleTemplate::Require("scrambler")};
        row.attackPossibility = 0;
        row.radarCastDistance = 0.01f;
        row.speedScale = 1;
        row.pursuitDistance = 0;
        row.waitingDistance = 1000;
        return row;
    }

    MotorcycleAI& AddRival(float x, float z, const AITemplate& row) {
        auto& rival = MotorcycleAI::Create(*mMap, row);
        rival.node().setPosition({x, 0, z});
        return rival;
    }
    MotorcycleAI& AddRival(float x, float z) { return AddRival(x, z, Dummy()); }

    void AddRamp(float x, float z, bool withRocket = false) {
        // A wedge 4 wide and 5 long that rises to 1.3 at its far end: at z 60 it spans 57.5 to
        // 62.5.
        Node& ramp = Put({x, 0, z}, R"("layer": "AccelerationRibbon", "children": [{"use": "Models/Elements/ramp"}],
            "MeshCollider": {"points": [[-2,0,-2.5], [2,0,-2.5], [-2,0,2.5], [2,0,2.5], [-2,1.3,2.5], [2,1.3,2.5]]})");
        if (withRocket) Node::Create("weaponRocket", &ramp);
        ramp.Add<MapElementJumpingPlatform>().Enter();
    }

    /// Returns whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10) {
        // Tests the condition before each step, so one that already holds costs no frame; 10
        // seconds at 60 frames are at most 600 steps.
        for (int frame = 0; frame < seconds * mFramesPerSecond && !condition(); ++frame) Step();
        // Asks once more, so that a condition met by the very last step counts. It may thus be
        // called twice without a step between, and should change nothing.
        return condition();
    }

    static Vec3 PositionOf(const Component& component) { return component.node().position(); }
    static Vec3 VelocityOf(const Motorcycle& motorcycle) { return motorcycle.mainRigidbody().velocity(); }

    Ref<GameWorldMap> mMap;

private:
    void OpenMap() {
        Sound2DKey2AudioProxy::Install();
        GameManager::Init();
        mMap = Node::Create("MapRoot").Add<GameWorldMap>();
    }

    // A deque, because adding at its end leaves references to earlier rows valid. Dummy() hands
    // such references out, and tests change the rows through them.
    std::deque<AITemplate> mRows;
};

}  // namespace rumble
