/*
 * Runs whole races with a full field of rivals and a weaving host on busy levels, checking every
 * rider after each frame. StartRace builds the level before it adds the rivals and the host, and
 * starts the race last. Over all seeds the test gathers how often a vehicle came up in front of a
 * rival and how often one was hit, and compares the two at the end.
 */
#include "data/tables/levels/LevelTemplate.h"
#include "race/map/elements/MapElementVehicle.h"
#include "race/rider/RiderTest.h"

#include <set>

namespace rumble {
namespace {

constexpr std::array kBusyLevels{"coast_04", "coast_06", "canyon_09", "snow_06", "city_09"};

class PackTest : public RiderTest {
protected:
    void StartRace(const LevelTemplate& level) {
        mMap->Serialize(level.resPath, false);
        mMap->InitPlayers(level.aiList);
        mHost = AddHost(0, 0, "fist", "police");
        mMap->Play();
        MapElementVehicle::onBeStriked().Add([this](auto&, const Contact& contact) {
            // Just rivals count; the host weaves blindly and his own crashes say nothing about
            // their steering.
            if (contact.node.Find<MotorcycleAI>()) ++mCrashes;
        });
    }

    void ExpectOnItsWheels(Motorcycle& rider) {
        const Vec3 position = PositionOf(rider);
        // A failed ASSERT leaves just this function, so the caller has to check for it to end the
        // test.
        ASSERT_LT(std::abs(position.x), 5.3f);  // A crowd can press a rider into the rail at 5, but never through it.
        ASSERT_GT(position.y, -0.35f);          // One who is landed on dips by up to 0.33 m for a moment.
        ASSERT_LT(position.y, 15);              // A jump reaches about 6 m, and a rare one in a crowd 11.
        // An upward part of 0.8 allows a tilt of about 37 degrees.
        ASSERT_GT(rider.node().up().y, 0.8f);
        if (rider.mainFSM().IsIn("jumping")) {
            ASSERT_LT(rider.mainFSM().CurState()->TickTime, 1);
        }
    }

    /// Notes each vehicle that comes up in a rival's own lane.
    void NoteThreats(const Motorcycle& rival, std::span<const Ref<MapElementVehicle>> traffic) {
        for (const auto& vehicle : traffic) {
            // Skips vehicles that have burst since the list was made, and those not running.
            if (!vehicle || !vehicle->isRunning()) continue;
            const Vec3 gap = PositionOf(*vehicle) - PositionOf(rival);
            // A vehicle 1 m aside and 10 m ahead counts; one 1.5 m aside or already passed does
            // not. The set keeps one entry however many frames the approach lasts, and the seed
            // keeps apart races that reuse the same addresses.
            if (std::abs(gap.x) < 1.3f && gap.z > 0 && gap.z < 15)
                mThreats.emplace(mOptions.seed, &rival, vehicle.get());
        }
    }

    Ref<MotorcycleHost> mHost;
    std::set<std::tuple<uint64_t, const Motorcycle*, const MapElementVehicle*>> mThreats;
    int mCrashes = 0;
};

TEST_F(PackTest, StaysOnItsWheelsAndMostlyGetsRoundTraffic) {
    for (mOptions.seed = 1; mOptions.seed <= 20; ++mOptions.seed) {
        SCOPED_TRACE(mOptions.seed);
        StartOver();
        // Seeds 1 to 20 give each of the five levels four times, starting with the second, as 1 %
        // 5 is 1.
        StartRace(*LevelTemplate::Require(kBusyLevels[mOptions.seed % kBusyLevels.size()]));
        const auto vehicles = mMap->node().AllBelow<MapElementVehicle>();
        const std::vector<Ref<MapElementVehicle>> traffic(vehicles.begin(), vehicles.end());
        for (int frame = 0; mMap->gameProgress() < 1; ++frame) {
            // Stops a race that lost its host or has not finished after 90 s, which would
            // otherwise never end.
            ASSERT_TRUE(mHost && frame < 90 * mFramesPerSecond);
            // Refilled every frame, so that hits cannot add up and kill the host.
            mHost->HP = 100;
            // Sweeps between -4 and 4, a full swing taking about 314 frames, which keeps him
            // crossing the rivals' lanes.
            mHost->targetX = 4 * std::sin(frame / 50.0f);
            Step();
            for (const auto& rider : mMap->players()) {
                ASSERT_NO_FATAL_FAILURE(ExpectOnItsWheels(*rider));
                if (rider->groupID != mHost->groupID) NoteThreats(*rider, traffic);
            }
        }
    }
    RecordProperty("threats", static_cast<int>(mThreats.size()));
    RecordProperty("crashes", mCrashes);
    // Fewer than half of the threats may end in a crash: 10 crashes need at least 21 threats.
    EXPECT_LT(2 * mCrashes, std::ssize(mThreats));
}

}  // namespace
}  // namespace rumble
