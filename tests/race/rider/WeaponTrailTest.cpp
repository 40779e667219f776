/*
 * Checks the ribbon that a swung weapon leaves behind and the curve helper for smooth paths. The
 * first test moves a rider, turns the weapon under it and reads the vertices of the generated
 * mesh; the second compares computed points with known ones.
 */
#include "engine/render/renderers/MeshRenderer.h"
#include "race/rider/Interpolate.h"
#include "race/rider/WeaponTrail.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using WeaponTrailTest = EngineTest;

TEST_F(WeaponTrailTest, FollowsASwingSmoothlyInItsRootsSpaceAndFades) {
    Node& rider = Build(R"({"children": [{"name": "weapon", "children": [
        {"name": "base", "position": [0, 0, 1]},
        {"name": "tip", "position": [0, 0, 2], "WeaponTrail": {"base": "base", "tip": "tip", "lifeTime": 0.5}}]}]})");
    auto& trail = *rider.FindBelow<WeaponTrail>();
    trail.root = rider;
    trail.setEmitTime(0.11f);
    for (int frame = 0; frame < 10; ++frame) {
        // The rider advances 5 units a frame, so vertices kept in world space would fail the
        // distance check below.
        rider.setPosition(kForward * (5.0f * frame));
        rider.DirectChild("weapon").setLocalEuler({0, 20 * frame, 0});
        Step();
    }

    const Mesh& mesh = *rider.DirectChild("Trail").Get<MeshRenderer>().mesh();
    const Geometry& strip = mesh.geometry();
    // Two vertices for each point, base then tip. Five samples leave four gaps of five points,
    // plus the end: 21 pairs, 42 vertices.
    ASSERT_EQ(strip.positions.size(), 2u * (1 + 4 * 5)) << "five samples, after the frame at rest";
    for (size_t tip = 1; tip < strip.positions.size(); tip += 2)
        EXPECT_NEAR(glm::length(strip.positions[tip]), 2, 0.03f);
    // The newest sample is that of frame 5, at 5 * 20 = 100 degrees, though the swing went on to
    // 180: emission ended after 0.11 seconds.
    EXPECT_THAT(strip.positions.back(), IsNear(AboutAxis(kUp, 100) * kForward * 2.0f));
    EXPECT_LT(strip.colors.front().a, strip.colors.back().a);

    trail.setUse(false);
    RunFor(1);
    // While out of use the strip stays as it was, well past its life time of 0.5; the first step
    // back in use clears it.
    EXPECT_FALSE(mesh.geometry().positions.empty());
    trail.setUse(true);
    Step();
    EXPECT_TRUE(mesh.geometry().positions.empty());
    trail.Destroy();
    Step(2);
    EXPECT_FALSE(rider.FindChild("Trail"));
}

TEST(InterpolateTest, PassesThroughEveryPointAndLoopsRound) {
    const std::array points{kZero, kRight, kOne, kUp};
    const auto open = Interpolate::NewCatmullRom(points, 4, false);
    const auto closed = Interpolate::NewCatmullRom(points, 4, true);
    // Three gaps of five points and the end make 16, so given point n lies at index 5n.
    ASSERT_EQ(open.size(), 16u);
    for (size_t point = 0; point < points.size(); ++point) {
        EXPECT_THAT(open[5 * point], IsNear(points[point]));
        // A closed lap has four gaps, 20 points, so index 20 is the first point again.
        EXPECT_THAT(closed[20 + 5 * point], IsNear(points[point]));
    }
    // A fifth of the way along, the neighbour before the start shows in y. The open curve repeats
    // its first point, giving (-0.04 + 0.008) / 2 = -0.016; the closed one uses the last point,
    // giving (-0.2 + 0.04) / 2 = -0.08.
    EXPECT_THAT(open[1], IsNear(Vec3(0.152f, -0.016f, -0.016f)));
    EXPECT_THAT(closed[1], IsNear(Vec3(0.152f, -0.08f, -0.016f)));
    EXPECT_TRUE(Interpolate::NewCatmullRom(std::span(points).first(1), 4, false).empty());
}

}  // namespace
}  // namespace rumble
