#include "engine/core/files/Resources.h"
#include "engine/core/time/Clock.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

#include <set>

namespace rumble {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Make(std::string_view fields, Node* parent = nullptr) {
        return Build(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields), parent).Get<ParticleSystem>();
    }

    static int CountOf(ParticleSystem& system) { return static_cast<int>(system.particles().size()); }

    /// The box around the quads that it draws.
    static Bounds Drawn(const ParticleSystem& system) {
        DrawList list;
        list.Reset({.position = {0, 0, -100}});
        system.Submit(list);
        Bounds bounds;
        for (const Vertex& vertex : list.vertices()) bounds.Enclose(vertex.position);
        return bounds;
    }
};

TEST_F(ParticleSystemTest, EmitsAsManyAsItsFieldsSayAtEveryFrameRate) {
    const std::tuple<const char*, int, bool> kCases[] = {
        {R"("life": 9, "rate": 10.5)", 10, true},
        {R"("life": 9, "rate": 21, "delay": 0.25, "seconds": 0.5)", 10, false},
        {R"("life": 9, "burst": 7)", 7, false},
        {R"("life": 9, "burst": 3, "every": 0.3)", 12, true},
        {R"("life": 0.5, "burst": 7)", 0, false},
        {R"("life": 9, "rate": 10, "autoplay": false)", 0, false},
    };
    for (const int rate : {30, 144}) {
        mFramesPerSecond = rate;
        for (const auto& [fields, count, playing] : kCases) {
            ParticleSystem& system = Make(fields);
            RunFor(1);
            EXPECT_EQ(CountOf(system), count) << fields;
            EXPECT_EQ(system.playing(), playing) << fields;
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
        Drawn(watched);
    }
    ASSERT_EQ(CountOf(ignored), CountOf(watched));
    for (int index = 0; index < CountOf(watched); ++index) {
        EXPECT_THAT(ignored.particles()[index].position, IsNear(watched.particles()[index].position));
    }
    EXPECT_NEAR(watched.particles()[0].position.x, 3, 0.02);
    EXPECT_NEAR(watched.particles()[0].velocity.y, -5, 0.02);
}

TEST_F(ParticleSystemTest, ATrailIsEvenlySpacedAndSkipsALeap) {
    ParticleSystem& trail = Make(R"("perMetre": 2, "life": 9, "space": "world")");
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
    custom.setCustomSpace(carrier);
    emitter.setPosition({5, 0, 0});
    carrier.setPosition({0, 32, 0});
    Step();
    carrier.DestroyNow();
    EXPECT_THAT(Drawn(local).center(), IsNear({5, 0, 0}));
    EXPECT_THAT(Drawn(world).center(), IsNear({1, 0, 0}));
    EXPECT_THAT(Drawn(custom).center(), IsNear({1, 2, 0}));

    world.particles()[0].position = {7, 7, 0};
    Step();
    EXPECT_THAT(Drawn(world).center(), IsNear({7, 7, 0}));
}

TEST_F(ParticleSystemTest, QuadsTakeTheirShape) {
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

TEST_F(ParticleSystemTest, StoppingReachesChildrenAndReactivationStartsAfresh) {
    ParticleSystem& parent = Make(R"("burst": 4, "life": 9)");
    ParticleSystem& child = Make(R"("rate": 60, "life": 9)", &parent.node());
    RunFor(0.5);
    parent.Stop();
    const int left = CountOf(child);
    RunFor(0.5);
    EXPECT_EQ(CountOf(child), left);
    parent.Play();
    RunFor(0.5);
    EXPECT_GT(CountOf(child), left);
    EXPECT_EQ(CountOf(parent), 8);

    parent.node().setActive(false);
    parent.node().setActive(true);
    Step();
    EXPECT_EQ(CountOf(parent), 4);
}

TEST_F(ParticleSystemTest, KeepsItsOwnClockAndItsOwnChance) {
    ParticleSystem& onGameTime = Make(R"("rate": 60)");
    ParticleSystem& onRealTime = Make(R"("rate": 60, "realTime": true)");
    Random::Seed(5);
    Clock::setScale(0);
    RunFor(0.5);
    EXPECT_EQ(CountOf(onGameTime), 0);
    EXPECT_NEAR(CountOf(onRealTime), 30, 1);
    EXPECT_EQ(Random::Float(), RandomSource(5).Float());
}

TEST_F(ParticleSystemTest, CoversARenderersSurface) {
    const Node& model = Build(R"({"position": [0, 0, 3], "scale": 4, "MeshRenderer": {"mesh": "quad"}})");
    ParticleSystem& system = Make(R"("burst": 400, "size": 0)");
    system.setSurface(model.Get<MeshRenderer>());
    Step();
    EXPECT_THAT(Drawn(system).center(), IsNear(Vec3(0, 0, 3), 0.1f));
    EXPECT_THAT(Drawn(system).size(), IsNear(Vec3(4, 4, 0), 0.2f));
}

TEST_F(ParticleSystemTest, IsNotDrawnWithinHalfItsClearanceOfTheCamera) {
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
        Node& effect = Templates::Instantiate(file.path().lexically_relative(resources).replace_extension().string());
        const std::vector<ParticleSystem*> systems = effect.AllBelow<ParticleSystem>();
        std::set<ParticleSystem*> seen;
        for (ParticleSystem* system : systems) system->Play();
        for (int frame = 0; frame < mFramesPerSecond; ++frame) {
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

}  // namespace
}  // namespace rumble
