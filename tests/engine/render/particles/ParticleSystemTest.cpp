/*
 * Runs particle systems built from short JSON field lists through simulated frames and compares
 * their particles, drawn quads and play state with worked-out numbers. A typical test builds a
 * system with Make, lets time pass with Step or RunFor, then reads the live particles or has Drawn
 * submit the system to a fresh DrawList and measure its vertices. Nodes are moved before the Step
 * that should see the move. The outline tests work in coordinates where the whole sprite is the
 * unit square, and share InConvex and AreaOf, which expect counterclockwise corners. The final
 * test compares captured pictures pixel by pixel.
 */
#include "engine/core/files/Resources.h"
#include "engine/core/time/Clock.h"
#include "engine/render/assets/SpriteOutline.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/component_wise.hpp>

#include <functional>
#include <numbers>
#include <set>

namespace rumble {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The fields are spliced between the braces of the component's object, so they are passed as
    // bare members: "burst": 1 becomes {"ParticleSystem": {"burst": 1}}. The reference is valid
    // only while the node that owns the component lives.
    ParticleSystem& Make(std::string_view fields, Node* parent = nullptr) {
        return Build(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields), parent).Get<ParticleSystem>();
    }

    static int CountOf(ParticleSystem& system) { return static_cast<int>(system.particles().size()); }

    /// The box around the quads that it draws.
    static Bounds Drawn(const ParticleSystem& system) {
        DrawList list;
        // The eye stands 100 m from the origin along z, a distance the clearance test relies on.
        // If the system submits no vertices, the box stays as constructed, and that same test
        // expects its width to be no more than zero.
        list.Reset({.position = {0, 0, -100}});
        system.Submit(list);
        Bounds bounds;
        for (const Vertex& vertex : list.vertices()) bounds.Enclose(vertex.position);
        return bounds;
    }
};

TEST_F(ParticleSystemTest, EmitsAsManyAsItsFieldsSayAtEveryFrameRate) {
    // Each case gives the fields, the live particles after one second, and whether the system
    // still plays. A rate of 10.5 yields 10 whole particles; 21 a second for half a second is
    // 10.5, so 10 again; 3 every 0.3 s fall at 0, 0.3, 0.6 and 0.9 s, which makes 12. With a life
    // of 0.5 s the burst of 7 is already gone.
    const std::tuple<const char*, int, bool> kCases[] = {
        {R"("life": 9, "rate": 10.5)", 10, true},
        {R"("life": 9, "rate": 21, "delay": 0.25, "seconds": 0.5)", 10, false},
        {R"("life": 9, "burst": 7)", 7, false},
        {R"("life": 9, "burst": 3, "every": 0.3)", 12, true},
        {R"("life": 0.5, "burst": 7)", 0, false},
        {R"("life": 9, "rate": 10, "autoplay": false)", 0, false},
    };
    // The same counts must come out of long and short frames, so emission has to carry fractions
    // of a particle from one frame to the next. The half particles in the rates keep the expected
    // counts away from a rounding edge.
    for (const int rate : {30, 144}) {
        mFramesPerSecond = rate;
        for (const auto& [fields, count, playing] : kCases) {
            ParticleSystem& system = Make(fields);
            RunFor(1);
            EXPECT_EQ(CountOf(system), count) << fields;
            EXPECT_EQ(system.playing(), playing) << fields;
            // A system shows while it plays or while particles are left, so a finished burst still
            // shows until its last particle dies.
            EXPECT_EQ(system.showing(), playing || count > 0) << fields;
        }
    }
}

TEST_F(ParticleSystemTest, FlightIsTheSameWhetherOrNotAnyoneLooks) {
    constexpr std::string_view kFields = R"("rate": 7, "life": 9, "velocity": [6, 0, 0], "gravity": 10, "drag": 2)";
    ParticleSystem& watched = Make(kFields);
    ParticleSystem& ignored = Make(kFields);
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        // The box is dropped; the call is here because submitting is what may make a system catch
        // up on its flight. The other system is never submitted, yet must end with the same
        // particles.
        Drawn(watched);
    }
    ASSERT_EQ(CountOf(ignored), CountOf(watched));
    for (int index = 0; index < CountOf(watched); ++index) {
        EXPECT_THAT(ignored.particles()[index].position, IsNear(watched.particles()[index].position));
    }
    // Drag 2 takes the speed of 6 away exponentially, so the way flown tends to 6 / 2 = 3. Falling
    // settles where drag balances gravity, at 10 / 2 = 5 downwards. The first particle has flown
    // long enough to be within 0.02 of both limits.
    EXPECT_NEAR(watched.particles()[0].position.x, 3, 0.02);
    EXPECT_NEAR(watched.particles()[0].velocity.y, -5, 0.02);
}

TEST_F(ParticleSystemTest, ATrailIsEvenlySpacedAndSkipsALeap) {
    ParticleSystem& trail = Make(R"("perMetre": 2, "life": 9, "space": "world")");
    // Two per metre is one each 0.5 m. The first 1.3 m give particles at 0.5 and 1.0, and the 0.3
    // m left over carries on, so the next move gives 1.5, 2.0 and 2.5. The jump to 500 counts as a
    // leap and adds none, which leaves five.
    for (const float z : {0.0f, 1.3f, 2.6f, 500.0f}) {
        trail.node().setPosition({0, 0, z});
        Step();
    }
    ASSERT_EQ(CountOf(trail), 5);
    for (int index = 0; index < 5; ++index) EXPECT_NEAR(trail.particles()[index].position.z, 0.5 * (index + 1), 1e-4);
}

TEST_F(ParticleSystemTest, ParticlesMoveWithTheirSpaceAndCanBeRewritten) {
    Node& emitter = Node::Create("emitter");
    Node& carrier = Node::Create("carrier");
    emitter.setPosition({1, 0, 0});
    carrier.setPosition({0, 30, 0});
    const ParticleSystem& local = Make(R"("burst": 1)", &emitter);
    ParticleSystem& world = Make(R"("burst": 1, "space": "world")", &emitter);
    ParticleSystem& custom = Make(R"("burst": 1, "space": "world")", &emitter);
    Step();
    // The space changes after the burst, so the living particle has to be carried over without
    // moving. It stays at (1, 0, 0) and from then on follows the carrier, whose rise from 30 to 32
    // takes it to (1, 2, 0).
    custom.setCustomSpace(carrier);
    emitter.setPosition({5, 0, 0});
    carrier.setPosition({0, 32, 0});
    Step();
    // Destroying the carrier before drawing shows that particles outlive the node whose space they
    // used, and keep their last place.
    carrier.DestroyNow();
    EXPECT_THAT(Drawn(local).center(), IsNear({5, 0, 0}));
    EXPECT_THAT(Drawn(world).center(), IsNear({1, 0, 0}));
    EXPECT_THAT(Drawn(custom).center(), IsNear({1, 2, 0}));

    // Positions can be written through particles(), here in world coordinates, and the next step
    // must go on from the written value rather than restore the old one.
    world.particles()[0].position = {7, 7, 0};
    Step();
    EXPECT_THAT(Drawn(world).center(), IsNear({7, 7, 0}));
}

TEST_F(ParticleSystemTest, QuadsTakeTheirShape) {
    // The second value is the size of the drawn box. Aspect 2 makes a quad 1 wide and 2 high;
    // growing it 3 times gives 3 by 6, and a turn of 90 degrees swaps that to 6 by 3. A flat quad
    // lies in the ground plane, so its height goes to z. A stretched one gains speed times stretch
    // along its flight: 1 + 4 * 0.5 = 3.
    const std::pair<const char*, Vec3> kCases[] = {
        {R"("aspect": 2)", {1, 2, 0}},
        {R"("aspect": 2, "angle": 90, "grow": [3])", {6, 3, 0}},
        {R"("aspect": 2, "quad": "flat")", {1, 0, 2}},
        {R"("quad": "stretched", "velocity": [4, 0, 0], "stretch": 0.5)", {3, 1, 0}},
    };
    for (const auto& [fields, size] : kCases) {
        const ParticleSystem& system = Make(fmt::format(R"("burst": 1, {})", fields));
        Step();
        EXPECT_THAT(Drawn(system).size(), IsNear(size)) << fields;
    }
}

TEST_F(ParticleSystemTest, IsSentAsOnlyTheTrianglesThatCoverSomething) {
    // A disc seen near is an eight-sided shape; far off, its margin reaches its square, whose corners repeat.
    const auto triangles = [&](std::string_view fields, float metres) {
        // A long life and no speed keep the single particle where the node is put, so the distance
        // is the only thing that differs between two calls with the same fields.
        Node& node = Make(fmt::format(R"("burst": 1, "life": 100, "size": 2, "speed": 0{})", fields)).node();
        node.setPosition({0, 0, metres});
        Step();
        const Viewpoint eye;
        const Mat4 view = glm::lookAt(eye.position, eye.position + eye.forward, eye.up);
        DrawList list;
        list.Reset(eye, glm::perspective(glm::radians(60.0f), 0.5625f, 0.1f, 1000.0f) * view, 960);
        node.Get<ParticleSystem>().Submit(list);
        node.DestroyNow();
        return list.indices().size() / 3;
    };
    // A convex shape of 8 corners splits into 8 - 2 = 6 triangles. Once the corners coincide in
    // pairs on the square, the triangles without area have to be dropped, which leaves 2, as for a
    // particle that names no picture.
    EXPECT_EQ(triangles(R"(, "picture": "shield")", 5), 6);
    EXPECT_EQ(triangles(R"(, "picture": "shield")", 400), 2);
    EXPECT_EQ(triangles("", 5), 2);
}

TEST_F(ParticleSystemTest, StoppingReachesChildrenAndReactivationStartsAfresh) {
    ParticleSystem& parent = Make(R"("burst": 4, "life": 9)");
    ParticleSystem& child = Make(R"("rate": 60, "life": 9)", &parent.node());
    RunFor(0.5);
    parent.Stop();
    // Stop ends emission but leaves the living particles alone. With a life of 9 s none dies
    // during the test, so an unchanged count means that the child emitted nothing.
    const int left = CountOf(child);
    RunFor(0.5);
    EXPECT_EQ(CountOf(child), left);
    parent.Play();
    RunFor(0.5);
    EXPECT_GT(CountOf(child), left);
    // Play bursts again while the first four are still alive, hence 8. Deactivating the node drops
    // them all, so after reactivation only the 4 of a new burst are there.
    EXPECT_EQ(CountOf(parent), 8);

    parent.node().setActive(false);
    parent.node().setActive(true);
    Step();
    EXPECT_EQ(CountOf(parent), 4);
}

TEST_F(ParticleSystemTest, KeepsItsOwnClockAndItsOwnChance) {
    ParticleSystem& onGameTime = Make(R"("rate": 60)");
    ParticleSystem& onRealTime = Make(R"("rate": 60, "realTime": true)");
    // The shared generator is seeded after both systems are built. If emitting drew from it, the
    // first number taken below would no longer equal the first number of a separate source with
    // the same seed.
    Random::Seed(5);
    Clock::setScale(0);
    RunFor(0.5);
    EXPECT_EQ(CountOf(onGameTime), 0);
    // Half a second at 60 a second is 30; one more or less is allowed for where the frames fall.
    EXPECT_NEAR(CountOf(onRealTime), 30, 1);
    EXPECT_EQ(Random::Float(), RandomSource(5).Float());
}

TEST_F(ParticleSystemTest, CoversARenderersSurface) {
    const Node& model = Build(R"({"position": [0, 0, 3], "scale": 4, "MeshRenderer": {"mesh": "quad"}})");
    // Particles of size 0 reduce the drawn box to the box of their positions. The points are
    // scattered by chance, so the edges of the 4 by 4 surface are only nearly reached; with 400
    // points the gap is far below the tolerance.
    ParticleSystem& system = Make(R"("burst": 400, "size": 0)");
    system.setSurface(model.Get<MeshRenderer>());
    Step();
    EXPECT_THAT(Drawn(system).center(), IsNear(Vec3(0, 0, 3), 0.1f));
    EXPECT_THAT(Drawn(system).size(), IsNear(Vec3(4, 4, 0), 0.2f));
}

TEST_F(ParticleSystemTest, IsNotDrawnWithinHalfItsClearanceOfTheCamera) {
    // The particle is 100 m from the eye. Half of 190 is 95, so it is still drawn; half of 210 is
    // 105, so it is not.
    const ParticleSystem& fading = Make(R"("burst": 1, "size": 1, "speed": 0, "clearance": 190)");
    const ParticleSystem& gone = Make(R"("burst": 1, "size": 1, "speed": 0, "clearance": 210)");
    Step();
    EXPECT_GT(Drawn(fading).size().x, 0);
    EXPECT_LE(Drawn(gone).size().x, 0);
}

TEST_F(ParticleSystemTest, EveryShippedEffectShowsSomething) {
    const FilePath resources = Resources::FileOf("", "");
    for (const auto& file : std::filesystem::recursive_directory_iterator(resources / "Effect")) {
        if (file.path().extension() != ".prefab") continue;
        // A template is named by its path below the resources without its extension, so the file
        // path is cut down to that form.
        Node& effect = Templates::Instantiate(file.path().lexically_relative(resources).replace_extension().string());
        const std::vector<ParticleSystem*> systems = effect.AllBelow<ParticleSystem>();
        std::set<ParticleSystem*> seen;
        for (ParticleSystem* system : systems) system->Play();
        for (int frame = 0; frame < mFramesPerSecond; ++frame) {
            // The effect travels 0.4 m a frame, so that systems which emit by distance get
            // something to emit. A system passes if it shows in at least one frame; the set keeps
            // it from counting twice.
            effect.setPosition({0, 0, frame * 0.4f});
            Step();
            for (ParticleSystem* system : systems) {
                if (glm::length(Drawn(*system).size()) > 0 && CountOf(*system) > 0) seen.insert(system);
            }
        }
        EXPECT_EQ(seen.size(), systems.size()) << file;
        effect.DestroyNow();
    }
}

// The point is inside when it lies to the left of each side, which holds only for corners in
// counterclockwise order. Points on the edge count as inside, by a small tolerance. Repeated
// corners give a side of no length, whose product is zero, so they exclude nothing.
bool InConvex(const std::array<Vec2, 8>& corners, const Vec2& point) {
    for (size_t at = 0; at < corners.size(); ++at) {
        const Vec2 side = corners[(at + 1) % corners.size()] - corners[at];
        const Vec2 toPoint = point - corners[at];
        if (side.x * toPoint.y - side.y * toPoint.x < -1e-5f) return false;
    }
    return true;
}

// Sums the cross products of neighbouring corners, which is twice the signed area: positive for
// counterclockwise corners, and 1 for the whole unit square.
float AreaOf(const std::array<Vec2, 8>& corners) {
    float twice = 0;
    for (size_t at = 0; at < corners.size(); ++at) {
        const Vec2& next = corners[(at + 1) % corners.size()];
        twice += corners[at].x * next.y - next.x * corners[at].y;
    }
    return twice / 2;
}

/// Whether every corner of every solid pixel lies within the shape.
bool HoldsEverySolidPixel(const std::array<Vec2, 8>& corners, IVec2 size, const std::function<bool(IVec2)>& solid) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!solid({x, y})) continue;
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                // Pixels become fractions of the picture: in a picture of 64 by 32, the near
                // corner of pixel (3, 30) is at (0.047, 0.9375).
                if (!InConvex(corners, (Vec2(x, y) + corner) / Vec2(size))) return false;
            }
        }
    }
    return true;
}

TEST(SpriteOutlineTest, HoldsEveryPixelThatIsNotClearAndNoMoreThanItsShapeNeeds) {
    const IVec2 size{64, 32};
    const auto disc = [&](IVec2 point) { return glm::length(Vec2(point) - Vec2(40, 12)) < 10; };
    // The last value is the largest share of the square that the shape may take. The disc covers
    // about 314 of 2048 pixels, or 0.15, and an octagon needs slightly more, so 0.2 leaves little
    // slack.
    const std::tuple<const char*, std::function<bool(IVec2)>, float> kCases[] = {
        {"a disc off the middle", disc, 0.2f},
        {"one pixel", [](IVec2 point) { return point == IVec2(3, 30); }, 0.01f},
        {"everything", [](IVec2) { return true; }, 1},
    };
    for (const auto& [name, solid, mostArea] : kCases) {
        Picture picture = Picture::Filled(size, Pixel(0));
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // An alpha of 1 out of 255 is the faintest pixel that is not clear, and it must
                // already count as solid.
                if (solid({x, y})) picture.pixels[y * size.x + x] = Pixel(255, 255, 255, 1);
            }
        }
        const SpriteOutline outline = SpriteOutline::Of(picture);
        ASSERT_FALSE(outline.empty()) << name;
        const std::array<Vec2, 8> corners = outline.Corners(0);
        // A positive area also proves the counterclockwise order that InConvex needs in the check
        // on solid pixels.
        EXPECT_GT(AreaOf(corners), 0) << name;
        EXPECT_LE(AreaOf(corners), mostArea + 1e-4f) << name;
        EXPECT_TRUE(HoldsEverySolidPixel(corners, size, solid)) << name;
        // A margin grows it, but never past the square.
        if (mostArea < 1) {
            EXPECT_GT(AreaOf(outline.Corners(0.05f)), AreaOf(corners)) << name;
        }
        // A margin of 2 is wider than the square itself, so the corners have to stop at its border
        // and the area comes out as exactly the square's.
        EXPECT_NEAR(AreaOf(outline.Corners(2)), 1, 1e-5f) << name;
        for (const Vec2& corner : outline.Corners(2)) EXPECT_TRUE(corner == glm::clamp(corner, 0.0f, 1.0f)) << name;
    }
    EXPECT_TRUE(SpriteOutline::Of(Picture::Filled(size, Pixel(0))).empty());
    EXPECT_NEAR(AreaOf(SpriteOutline().Corners(0)), 1, 1e-6f);
}

TEST(SpriteOutlineTest, LeavesOutTheClearMiddleOfARingAndOnlyThat) {
    const IVec2 size{64, 64};
    // Measures from the pixel's middle to the picture's centre, so the ring is symmetrical: clear
    // up to 18 pixels, solid up to 30.
    const auto radius = [](IVec2 point) { return glm::length(Vec2(point) + 0.5f - 32.0f); };
    const auto ring = [&](IVec2 point) { return radius(point) > 18 && radius(point) < 30; };
    Picture picture = Picture::Filled(size, Pixel(0));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (ring({x, y})) picture.pixels[y * size.x + x] = Pixel(255, 255, 255, 1);
        }
    }
    const SpriteOutline outline = SpriteOutline::Of(picture);
    ASSERT_TRUE(outline.ringed());
    const std::optional<std::array<Vec2, 8>> hole = outline.HoleCorners(0);
    ASSERT_TRUE(hole.has_value());
    // It spares most of the clear disc, and touches no pixel of the ring.
    EXPECT_GT(AreaOf(*hole), 0.7f * std::numbers::pi_v<float> * std::pow(18.0f / 64, 2));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!ring({x, y})) continue;
            // The sample points lie slightly inside the pixel, because the hole may share an edge
            // with a solid pixel and InConvex counts edges as inside.
            for (const Vec2& within : {Vec2(0.01f), Vec2(0.5f), Vec2(0.99f), Vec2(0.01f, 0.99f), Vec2(0.99f, 0.01f)})
                ASSERT_FALSE(InConvex(*hole, (Vec2(x, y) + within) / Vec2(size))) << x << ", " << y;
        }
    }
    for (const Vec2& corner : *hole) EXPECT_TRUE(InConvex(outline.Corners(0), corner));
    // A margin shrinks it, until it is not worth its triangles.
    EXPECT_LT(AreaOf(*outline.HoleCorners(0.05f)), AreaOf(*hole));
    // The clear disc has a radius of 18 / 64 = 0.28, so a margin of 0.2 leaves a hole too small to
    // be kept, and the result is empty.
    EXPECT_FALSE(outline.HoleCorners(0.2f).has_value());

    Picture disc = picture;
    // Giving each pixel the faintest alpha closes the clear middle, so no hole may be found.
    for (Pixel& pixel : disc.pixels) pixel.a = 1;
    EXPECT_FALSE(SpriteOutline::Of(disc).ringed());
    EXPECT_FALSE(SpriteOutline().ringed());
}

TEST(DrawListTest, ARingsTrianglesCoverItsShapeLessItsHoleOnce) {
    const SpriteOutline::Corners8 edge{Vec2(0.2f, 0), Vec2(0.8f, 0), Vec2(1, 0.2f), Vec2(1, 0.9f),
                                       Vec2(0.9f, 1), Vec2(0.1f, 1), Vec2(0, 0.9f), Vec2(0, 0.2f)};
    const SpriteOutline::Corners8 hole{Vec2(0.4f, 0.3f), Vec2(0.6f, 0.3f), Vec2(0.7f, 0.4f), Vec2(0.7f, 0.6f),
                                       Vec2(0.6f, 0.7f), Vec2(0.4f, 0.7f), Vec2(0.3f, 0.6f), Vec2(0.3f, 0.4f)};
    SpriteOutline::Corners8 none;
    // All eight inner corners fall on one outer corner: a hole without area, which stands for a
    // shape that has none. The area expected is then the full 0.95 of the edge, against 0.95 -
    // 0.14 = 0.81 with the real hole.
    none.fill(edge.front());
    const Material material;
    for (const auto& [name, inner, area] :
         {std::tuple("a hole", hole, AreaOf(edge) - AreaOf(hole)), std::tuple("none", none, AreaOf(edge))}) {
        std::vector<Vertex> vertices;
        // AddRings takes sixteen vertices for one ring, the eight outer corners first and then the
        // eight inner ones.
        for (const auto& corners : {edge, inner}) {
            for (const Vec2& corner : corners) vertices.push_back({.position = Vec3(corner, 0)});
        }
        DrawList list;
        list.AddRings({&material}, vertices);
        float covered = 0;
        const std::vector<uint32_t>& indices = list.indices();
        for (size_t at = 0; at < indices.size(); at += 3) {
            const Vec2 a(list.vertices()[indices[at]].position);
            const Vec2 b(list.vertices()[indices[at + 1]].position);
            const Vec2 c(list.vertices()[indices[at + 2]].position);
            // The signed area must be above zero, so a triangle that is turned over or has no area
            // fails here instead of silently lowering the sum.
            const float triangle = ((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
            EXPECT_GT(triangle, 0) << name;
            // The collapsed hole is left out because InConvex accepts any point when all corners
            // coincide.
            if (inner == hole) {
                EXPECT_FALSE(InConvex(hole, (a + b + c) / 3.0f)) << name;
            }
            covered += triangle;
        }
        EXPECT_NEAR(covered, area, 1e-5f) << name;
    }
}

TEST_F(ParticleSystemTest, AParticleDrawnAsItsOutlineShowsWhatItsSquareShowsAtEverySize) {
    Build(R"({ "Camera": { "clear": "color" } })");
    // An upright particle is drawn as its whole square, and looks the same as a billboard to a level camera.
    const auto draw = [&](std::string_view picture, std::string_view quad, float metres) {
        constexpr std::string_view kFields =
            R"("picture": "{}", "quad": "{}", "burst": 1, "life": 100, "size": 2, "angle": 30, "colors": ["#ffffffff"])";
        Node& node = Make(fmt::format(kFields, picture, quad)).node();
        node.setPosition({0.3f, 0.1f, metres});
        Step();
        Picture drawn = mRuntime->Capture();
        // The node goes before the next call, so that a capture holds one particle and not those
        // of earlier calls as well.
        node.DestroyNow();
        return drawn;
    };
    for (const std::string_view picture : {"shield", "ring", "smoke", "impact", "flame", "spark"}) {
        for (const float metres : {2.5f, 8.0f, 25.0f, 70.0f}) {
            const Picture outline = draw(picture, "billboard", metres);
            const Picture square = draw(picture, "upright", metres);
            int shown = 0;
            for (size_t at = 0; at < square.pixels.size(); ++at) {
                const glm::ivec4 difference = glm::abs(glm::ivec4(outline.pixels[at]) - glm::ivec4(square.pixels[at]));
                // Each colour channel may differ by at most 4 steps of 255, which allows for
                // rounding between two different triangulations.
                ASSERT_LE(glm::compMax(difference), 4) << picture << " at " << metres << " m, pixel " << at;
                // The first pixel stands for the background. Counting the pixels that differ from
                // it keeps two blank pictures from passing as equal.
                shown += square.pixels[at] != square.pixels[0];
            }
            EXPECT_GT(shown, 0) << picture << " at " << metres << " m";
        }
    }
}

}  // namespace
}  // namespace rumble
