/*
 * Checks ray, line and box casts and box and sphere overlaps against shapes placed by hand and
 * against the fixture's long road. The tests ask without stepping the simulation and compare the
 * answers with distances worked out from the shapes' sizes. Three rules are pinned: a cast ignores
 * what it starts inside, a filter judges the collider's own layer, and a move, scale or switch
 * counts at once.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/RoadTest.h"

namespace rumble {
namespace {

using namespace Physics;
using testing::ElementsAre;
using testing::IsEmpty;

using QueryTest = RoadTest;

// All four shapes turn a face at z 9 towards the origin, so one set of numbers fits them all.
TEST_F(QueryTest, CastsMeetEveryShapeFromOutsideAndNoneFromInside) {
    for (const char* shape : {R"("BoxCollider": {"size": 2})", R"("SphereCollider": {"radius": 1})",
                              R"("CapsuleCollider": {"from": [0, -1, 0], "to": [0, 1, 0], "radius": 1})",
                              R"("MeshCollider": {"points": [[-1,-1,-1], [1,-1,-1], [0,2,-1], [0,0,3]]})"}) {
        SCOPED_TRACE(shape);
        Node& target = Put({0, 5, 10}, shape);
        const auto ray = CastRay({0, 5, 0}, {0, 0, 3}, kUnlimited);
        // Vec3(0.25f) is half the box's size, so its front has 9 - 0.25 = 8.75 to travel.
        const auto box = CastBox({{0, 5, 0}, Vec3(0.25f)}, kForward, 20);
        ASSERT_TRUE(ray && box);
        EXPECT_EQ(&ray->collider->node(), &target);
        EXPECT_THAT(ray->point, IsNear(Vec3(0, 5, 9), 0.01f));
        EXPECT_THAT(ray->normal, IsNear(-kForward));
        EXPECT_NEAR(box->distance, 8.75f, 0.01f);
        EXPECT_NEAR(box->point.z, 9, 0.01f);
        EXPECT_FALSE(CastLine({0, 5, 0}, {0, 5, 8.9f}));

        // Both starts overlap the shape: the ray's lies 0.5 within it, and the box reaches to 8.9
        // + 0.25 = 9.15. The far side, where the ray would leave, must not be reported either.
        for (const Vec3& direction : {kForward, -kForward, kRight, kUp}) {
            EXPECT_FALSE(CastRay({0, 5, 9.5f}, direction, 4));
            EXPECT_FALSE(CastBox({{0, 5, 8.9f}, Vec3(0.25f)}, direction, 4));
        }
        target.DestroyNow();
    }
}

TEST_F(QueryTest, ProbesSunkInTheRoadFindTheWallAllAlongIt) {
    for (float z = 0; z < 20000; z += 37.3f) {
        const float x = std::fmod(z, 8) - 4;
        // The underside lies at 0.45 - 0.5 = -0.05, within the road, which must not stop the
        // forward cast.
        const Box probe{{x, 0.45f, z}, {0.5f, 0.5f, 0.8f}};
        EXPECT_FALSE(CastBox(probe, kForward, 8));
        const auto wall = CastBox(probe, kRight, 10);
        ASSERT_TRUE(wall) << z;
        EXPECT_NEAR(wall->point.x, 5, 1e-3f);
        EXPECT_NEAR(wall->distance, 4.5f - x, 1e-3f);
        EXPECT_EQ(CastRay({x, 0.25f, z}, -kRight, kUnlimited).value().normal, kRight);
    }
}

TEST_F(QueryTest, FiltersByEachCollidersOwnLayerAndByTriggers) {
    Put({0, 2, 2}, R"("layer": "IgnoreRaycast", "BoxCollider": {})");
    Put({0, 2, 4}, R"("layer": "Gem", "BoxCollider": {"trigger": true})");
    const Node& bike = Put({0, 2, 6}, R"("RigidBody": {}, "children": [{"name": "body", "BoxCollider": {}}])");
    // The layer goes on the child that owns the collider. The last query must match by it and
    // still report the parent's RigidBody.
    bike.DirectChild("body").setLayer(Layers::Named("Motor"));

    const auto distance = [](const Filter& filter) { return CastRay({0, 2, 0}, kForward, 9, filter)->distance; };
    // Boxes are 1 deep by default, so their faces stand at 1.5, 3.5 and 5.5. The default filter
    // passes over IgnoreRaycast but accepts triggers.
    EXPECT_EQ(distance({Layers::kAll}), 1.5f);
    EXPECT_EQ(distance({}), 3.5f);
    EXPECT_EQ(distance({.triggers = false}), 5.5f);
    const auto hit = CastRay({0, 2, 0}, kForward, 9, {Layers::MaskOf(Layers::Named("Motor"))});
    EXPECT_EQ(hit.value().collider->body(), bike.Find<RigidBody>());
}

TEST_F(QueryTest, SeesChangesMadeEarlierInTheSameFrame) {
    const Box cell{{0, 2, 40}, Vec3(0.4f)};
    for (const char* members : {R"("BoxCollider": {})", R"("BoxCollider": {}, "RigidBody": {})"}) {
        Node& node = Put(cell.center, members);
        auto* collider = node.Find<Collider>();
        EXPECT_THAT(OverlapBox(cell), ElementsAre(collider));
        node.setPosition({0, 2, 30});
        EXPECT_THAT(OverlapBox(cell), IsEmpty());
        node.setLocalScale({1, 1, 20});
        EXPECT_THAT(OverlapSphere({0, 2, 40.3f}, 0.4f), ElementsAre(collider));
        // The centre is 0.3 from the box's edge in both x and z, so 0.42 away and beyond the
        // radius; the sphere's bounding box would have touched.
        EXPECT_THAT(OverlapSphere({0.8f, 2, 40.3f}, 0.4f), IsEmpty());
        // The stretched box still reaches z 40, inside the cell, so only the switch can empty the
        // answer.
        collider->setEnabled(false);
        EXPECT_THAT(OverlapBox(cell), IsEmpty());
    }
}

TEST_F(QueryTest, AColliderWithoutASizeFitsTheMeshesBelowIt) {
    Node& node = Put({0, 5, 0}, R"("children": [
        {"position": [1, 0, 0], "scale": [4, 2, 1], "MeshRenderer": {"mesh": "quad"}},
        {"position": [0, 0, 1], "MeshRenderer": {"mesh": "quad"}},
        {"position": [0, 9, 0], "MeshRenderer": {"mesh": "quad"}, "active": false}])");
    // The active quads span x -1 to 3, y -1 to 1 and z 0 to 1 about the node; the inactive one
    // would have raised the top to 9.5.
    const Bounds box = node.Add<BoxCollider>().bounds();
    EXPECT_THAT(box.center(), IsNear(Vec3(1, 5, 0.5f)));
    EXPECT_THAT(box.size(), IsNear(Vec3(4, 2, 1)));
    // The sphere's diameter is the longest side, 4.
    EXPECT_THAT(node.Add<SphereCollider>().bounds().size(), IsNear(Vec3(4)));
}

}  // namespace
}  // namespace rumble
