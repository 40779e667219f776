/*
 * Puts a host and rivals side by side, lets them fight, collide or crash, and checks hits, health,
 * states and what the riders wear. Most fights are read from the hits that HitsOn records, each as
 * its combo number, so it has to be called before the blows fall. Rounds within one test are kept
 * apart by StartOver or by destroying the riders at once. The last tests leave fighting aside and
 * try hats, weapons and suits on a rider, measuring the crown's seat from mesh points and
 * triangles.
 */
#include "data/tables/items/HatTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "race/rider/RiderTest.h"

#include <optional>

namespace rumble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FightingTest : public RiderTest {
protected:
    /// The combos of the hits that reach a motorcycle from now on.
    const std::vector<int>& HitsOn(Motorcycle& victim) {
        // The handler and the caller both keep a reference to this list. A deque leaves its
        // elements in place when it grows at the end, where a vector would move them and leave
        // both dangling.
        std::vector<int>& hits = mHits.emplace_back();
        victim.onBeAttacked.Add([&hits](Motorcycle&, Motorcycle*, int combo) { hits.push_back(combo); });
        return hits;
    }

private:
    std::deque<std::vector<int>> mHits;
};

TEST_F(FightingTest, EveryWeaponHitsToBothSidesAtFullSpeed) {
    for (const auto& weapon : GameManager::config().Shop_WeaponList) {
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{} to {}", weapon->key, side));
            // For side 1 the host rides at x -3 and the rival at 3. The target of a gun rides 5 m
            // ahead, that of any other weapon level with the host.
            MotorcycleHost& host = AddHost(-3 * side, 0, weapon->key);
            MotorcycleAI& rival = AddRival(3 * side, weapon->type == WeaponType::gun ? 5 : 0);
            const auto& hits = HitsOn(rival);
            mMap->Play();
            RunFor(2.5);
            // With 6 m between the lanes nothing may hit yet, so the hit awaited below comes from
            // closing in.
            EXPECT_THAT(hits, IsEmpty());

            // For side 1 this brings the host to 1.6, which leaves 1.4 m to the rival at 3.
            host.targetX = 1.6f * side;
            ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 1));
            // Health stops at zero: an attack of 120 leaves 0, not -20.
            EXPECT_EQ(rival.HP, std::max(0, 100 - weapon->attribute->ATK));
            EXPECT_LT(glm::distance(rival.node().Descendant(weapon->hitEffect).position(), PositionOf(rival)), 2.2f);
            host.node().DestroyNow();
            rival.node().DestroyNow();
        }
    }
}

TEST_F(FightingTest, ASweepHitsAllOfTheOtherSideAndRivalsSpareEachOther) {
    AITemplate& brawler = Dummy();
    // Certain to attack and in need of no provocation, these two ride 1.2 m apart with brooms, so
    // if rivals counted as targets they would hit each other. At 100 m ahead they are out of the
    // host's reach.
    brawler.attackPossibility = 100;
    brawler.hurtToBeatBack = 0;
    brawler.weaponList = {WeaponTemplate::Require("broom")};
    const auto& first = HitsOn(AddRival(-1.2f, 100, brawler));
    const auto& second = HitsOn(AddRival(0, 100, brawler));
    AddHost(0, 0, "broom");
    const auto& left = HitsOn(AddRival(-1.5f, 0));
    const auto& right = HitsOn(AddRival(1.5f, 0));
    mMap->Play();
    RunFor(1.4);
    // One swing reaches both neighbours: each gets exactly one hit, the first of a combo.
    EXPECT_THAT(left, ElementsAre(0));
    EXPECT_THAT(right, ElementsAre(0));
    EXPECT_THAT(first, IsEmpty());
    EXPECT_THAT(second, IsEmpty());
}

TEST_F(FightingTest, ABurstCoolsDownUnlessItsTargetDies) {
    for (const bool dies : {false, true}) {
        StartOver();
        MotorcycleHost& host = AddHost(0, 0, "smg");
        const WeaponAttributeTemplate& gun = *host.player()->weaponAttribute();
        MotorcycleAI& rival = AddRival(0, 4);
        const auto& hits = HitsOn(rival);
        std::vector<float> coolDowns;
        host.player()->onGunAttackOver.Add([&](float seconds) { coolDowns.push_back(seconds); });
        mMap->Play();
        // With twice the gun's attack as health the second shot kills, while 1000 is meant to
        // outlast the burst.
        rival.HP = dies ? 2 * gun.ATK : 1000;

        // Waiting for a first hit matters, because before the burst starts the player is not
        // attacking either.
        ASSERT_TRUE(RunUntil([&] { return !hits.empty() && !host.player()->attacking(); }));
        // Time for a stray shot after the end of the burst to show up in the counts.
        RunFor(0.3);
        EXPECT_EQ(std::ssize(hits), dies ? 2 : gun.attackTimes);
        // Combos count from 0, so after two hits the last one carries 1.
        EXPECT_EQ(hits.back() + 1, std::ssize(hits));
        // A finished burst reports its interval once. One cut short by the target's death reports
        // nothing, and the player may attack again immediately.
        EXPECT_EQ(coolDowns, dies ? std::vector<float>() : std::vector{gun.attackInterval});
        EXPECT_EQ(host.player()->CanAttack(), dies);
    }
}

TEST_F(FightingTest, FeverAndAShieldAbsorbHitsButStillReportThem) {
    MotorcycleHost& host = AddHost();
    const auto& hits = HitsOn(host);
    mMap->Play();
    host.AppendShield();
    host.StartFever(1);
    host.BeAttacked(30);
    EXPECT_TRUE(host.hasShield()) << "fever spares the shield";
    // Outlasts the 1 s of fever, so the next blow meets the shield alone and uses it up.
    RunFor(1.1);
    EXPECT_FALSE(host.isFever());
    host.BeAttacked(30);
    EXPECT_FALSE(host.hasShield());
    EXPECT_EQ(host.HP, 100);
    host.BeAttacked(30);
    // Of three blows of 30 just the last one costs health, from 100 to 70, yet all three are
    // reported.
    EXPECT_FLOAT_EQ(host.HPProgress(), 0.7f);
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(FightingTest, AFistShovesWhereAWeaponKnocksTheHatOff) {
    MotorcycleHost& host = AddHost(-3);
    MotorcycleAI& rival = AddRival(0, 0);
    rival.BeAttacked(host, kZero, 0);
    EXPECT_FLOAT_EQ(VelocityOf(rival).x, 12);
    // No frame has run since the blow, so the new state is still waiting as the next one.
    EXPECT_EQ(rival.mainFSM().NextState(), "outControl");
    ASSERT_TRUE(rival.player()->hat());

    host.player()->SetWeapon(*WeaponTemplate::Require("bat"), 1);
    // Fetched before the blow, because afterwards the hat no longer belongs to the rider and could
    // not be found through him. It comes second on the mount, beside the crown.
    const Node& hat = rival.player()->hatMountPoint().children()[1];
    rival.BeAttacked(host, kZero, 0);
    EXPECT_FALSE(rival.player()->hat());
    RunFor(3);
    EXPECT_LT(hat.position().y, 0.6f);
}

TEST_F(FightingTest, AWreckCountsOnceTumblesAndComesToRest) {
    AddHost(3, -50);
    const Ref<MotorcycleAI> rival = AddRival(0, 0);
    // The rider component goes soon after the crash while its node stays behind as the wreck, so
    // each is watched by its own Ref.
    const Ref<Node> wreck = rival->node();
    const auto& hits = HitsOn(*rival);
    rival->Play();
    RunFor(3);
    const float crashZ = PositionOf(*rival).z;
    rival->BeAttacked(1000);
    // Neither a second blow nor an outright death may count again once he is dead.
    rival->BeAttacked(1000);
    rival->Death(0);
    EXPECT_EQ(hits.size(), 1u);

    RunFor(0.8);
    EXPECT_FALSE(rival);
    EXPECT_EQ(mMap->players().size(), 1u);
    // Thrown up: 0.8 s after the crash the chassis is still more than 2 m high.
    EXPECT_GT(wreck->Descendant("chassis").position().y, 2);
    // Now 7.5 s after the crash. The pieces have to lie still near the ground, and 0.6 s later the
    // whole wreck is removed.
    RunFor(6.7);
    for (const char* name : {"chassis", "Bip001 Pelvis", "Bip001 Head", "Bip001 L Calf"}) {
        const Node& piece = wreck->Descendant(name);
        EXPECT_NEAR(piece.position().y, 0.5f, 0.7f) << name;
        EXPECT_GT(piece.position().z, crashZ + 5) << name;
        EXPECT_THAT(piece.Get<RigidBody>().velocity(), IsNear(kZero, 0.3f)) << name;
    }
    RunFor(0.6);
    EXPECT_FALSE(wreck);
}

TEST_F(FightingTest, OnlyAHardContactKnocksARivalAside) {
    // The first pair is spelled out so that the list's type can be deduced; the second then
    // follows it.
    for (const auto& [speed, knocked] : {std::pair{3.0f, false}, {10.0f, true}}) {
        StartOver();
        MotorcycleHost& host = AddHost();
        MotorcycleAI& rival = AddRival(0, 2.2f);
        std::vector<float> strengths;
        host.onStrikeAI.Add([&](float strength) { strengths.push_back(strength); });
        // The race is not started, so the push is all that moves the host: in 0.2 s about 0.6 m at
        // speed 3 and 2 m at speed 10.
        host.mainRigidbody().setVelocity(kForward * speed);
        RunFor(0.2);
        EXPECT_EQ(rival.mainFSM().IsIn("outControl"), knocked);
        // Has to stop the test on a mismatch, since the first strength is read next.
        ASSERT_EQ(strengths.size(), knocked ? 1u : 0u);
        if (knocked) {
            EXPECT_NEAR(strengths[0], 25, 1);
            // The rival is flung ahead, away from the host, and not merely pushed along.
            EXPECT_GT(VelocityOf(rival).z, VelocityOf(host).z + 5);
        }
    }
}

TEST_F(FightingTest, TheLeaderWearsTheCrownInPlaceOfTheSign) {
    MotorcycleHost& host = AddHost(-3);
    const MotorcycleAI& rival = AddRival(3, 5);
    const auto& sign = rival.node().DirectChild("rank_en").Get<MeshRenderer>();
    mMap->Play();
    Step(2);
    EXPECT_TRUE(rival.player()->crown().enabled());
    EXPECT_FALSE(host.player()->crown().enabled() || sign.enabled());

    // The host is 5 m behind and needs the boost to take the lead within 3 s.
    host.StartAccelerate(3);
    RunFor(3);
    EXPECT_FALSE(rival.player()->crown().enabled());
    EXPECT_TRUE(host.player()->crown().enabled() && sign.enabled());
    EXPECT_THAT(sign.material()->offset, IsNear(Vec2(0.36f, 0.875f), 1e-4f));
}

/// The highest point where the vertical through `x`, `z` meets triangles given by their corners.
std::optional<float> HighestAt(const std::vector<Vec3>& corners, float x, float z) {
    std::optional<float> highest;
    // Every three corners make one triangle, and leftovers at the end are ignored.
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        const Vec3& a = corners[first];
        const Vec3& b = corners[first + 1];
        const Vec3& c = corners[first + 2];
        // Twice the signed area of the triangle seen from above. The sign depends on the winding
        // but cancels in u and v, so both windings work.
        const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        // Seen from above an upright triangle is a mere line, and dividing by its area would blow
        // up.
        if (std::abs(area) < 1e-9f) continue;
        const float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
        const float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
        // Outside the triangle. With corners (0, 0, 0), (2, 1, 0) and (0, 0, 2), the point x 1, z
        // 0.5 gives u 0.5 and v 0.25, so it is inside, at height 0.5.
        if (u < 0 || v < 0 || u + v > 1) continue;
        const float y = a.y + u * (b.y - a.y) + v * (c.y - a.y);
        // The first hit is compared with itself. If no triangle is met the result stays empty,
        // which differs from a height of 0.
        highest = std::max(highest.value_or(y), y);
    }
    return highest;
}

// All in the space of the hat's mount, which turns with the head.
TEST_F(FightingTest, TheCrownSitsOnTheHeadWhateverTheHat) {
    Player& rider = *AddHost().player();
    Node& mount = rider.hatMountPoint();
    const Node& crown = rider.crown().node();
    const auto toMount = [&](const Node& node, const Vec3& point) {
        return mount.PointToLocal(node.PointToWorld(point));
    };
    auto& headBall = rider.node().Descendant("Bip001 Head").Get<Collider>();
    // Measures afresh on every call, because the hat changes between calls. Returns the height of
    // the crown's lowest ring and the highest point beneath it.
    const auto restingHeight = [&] {
        // The crown's lowest ring, where it rests.
        std::vector<Vec3> crownPoints;
        for (const Vec3& point : rider.crown().MeshPoints()) crownPoints.push_back(toMount(crown, point));
        const float bottom = std::ranges::min(crownPoints, {}, &Vec3::y).y;
        std::vector<Vec3> ring;
        // Points within 1 cm of the lowest one form the ring. Their mean is its middle, and the
        // farthest of them gives its radius.
        std::ranges::copy_if(crownPoints, std::back_inserter(ring),
                             [&](const Vec3& p) { return p.y < bottom + 0.01f; });
        Vec3 middle{0};
        for (const Vec3& point : ring) middle += point / static_cast<float>(ring.size());
        float radius = 0;
        for (const Vec3& point : ring) radius = std::max(radius, glm::distance(point, middle));

        // Beneath it, the hat, or the head and its hair, which its ragdoll's ball encloses.
        std::vector<Vec3> hat;
        for (const Node& child : mount.children()) {
            const auto* mesh = child.Find<MeshRenderer>();
            // The crown must not count as its own support, and mounts without a mesh have no
            // surface.
            if (&child == &crown || !mesh) continue;
            const Geometry& shape = mesh->mesh()->geometry();
            // Writes the indexed mesh out as plain corners, three to a triangle, as HighestAt
            // expects.
            for (const uint32_t index : shape.indices) hat.push_back(toMount(child, shape.positions[index]));
        }
        // Switched on just while its bounds are read, then off again so that it does not act as a
        // body part on a living rider.
        headBall.setEnabled(true);
        const Bounds ball = headBall.bounds();
        headBall.setEnabled(false);
        const Vec3 head = mount.PointToLocal(ball.center());
        // The box around a ball is a cube, so any side of it is the diameter.
        const float headRadius = ball.size().x / 2;

        // Lower than anything, so that the first surface found replaces it.
        float beneath = -INFINITY;
        // Samples the ring every 10 degrees; the crown rests on the highest point found.
        for (int step = 0; step < 36; ++step) {
            const float angle = glm::radians(10.0f * static_cast<float>(step));
            const float x = middle.x + radius * std::cos(angle);
            const float z = middle.z + radius * std::sin(angle);
            // How far the sample is from the ball's axis. With a radius of 0.1 and 0.06 across,
            // the surface is 0.08 above the ball's centre; from the radius outwards the ball
            // offers no support.
            const float across = std::hypot(x - head.x, z - head.z);
            if (across < headRadius)
                beneath = std::max(beneath, head.y + std::sqrt(headRadius * headRadius - across * across));
            beneath = std::max(beneath, HighestAt(hat, x, z).value_or(-INFINITY));
        }
        return std::pair(bottom, beneath);
    };

    rider.setCrowned(true);
    // The null entry stands for a bare head and is tried first.
    std::vector<const HatTemplate*> hats{nullptr};
    for (const auto& hat : HatTemplate::Lis()) hats.push_back(hat.get());
    for (const HatTemplate* hat : hats) {
        SCOPED_TRACE(hat ? hat->prefabPath : "no hat");
        rider.setHat(hat);
        Step();
        const auto [bottom, beneath] = restingHeight();
        // Fails both ways, for a crown that floats and for one that sinks in by 3 cm or more.
        EXPECT_NEAR(bottom, beneath, 0.03f);
    }
    rider.Hurt(false, kZero);
    Step();
    const auto [bottom, beneath] = restingHeight();
    EXPECT_NEAR(bottom, beneath, 0.03f) << "once the hat is knocked off";
}

TEST_F(FightingTest, EveryShippedItemFitsTheRider) {
    // Each model is built and destroyed in turn, so one that cannot be built shows up here.
    for (const auto& model : MotorcycleTemplate::Lis()) AddHost(0, 0, "fist", model->key).node().DestroyNow();
    Player& rider = *AddHost().player();
    for (const auto& weapon : WeaponTemplate::Lis()) {
        // Level 99 is meant to lie beyond every list, so that the last attributes are the ones
        // chosen.
        rider.SetWeapon(*weapon, 99);
        EXPECT_EQ(rider.weaponAttribute(), weapon->attributeList.back().get());
        EXPECT_EQ(rider.weaponVisiable(), !weapon->prefabPath.empty());
        Step();
    }
    for (const auto& hat : HatTemplate::Lis()) rider.setHat(hat.get());
    for (const auto& suit : SuitTemplate::Lis()) rider.setSuit(suit.get());
    Step();
    // Each new hat has to replace the one before it; otherwise they would pile up on the mount.
    EXPECT_EQ(rider.hatMountPoint().children().size(), 2) << "the crown and the last hat";
    rider.setSuit(nullptr);
    EXPECT_TRUE(rider.suit());
    // Taking the suit away is refused: the rider keeps one, and the attempt is reported as a
    // single error.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace rumble
