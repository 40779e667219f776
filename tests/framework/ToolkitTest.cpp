/*
 * Exercises a mixed set of helpers: polygon geometry, very large numbers, typed preferences,
 * spring bones, animator events, queued HTTP requests and skin swapping. The geometry and number
 * tests are plain functions checked against exact or independently computed results. The rest run
 * on the engine fixture, where time passes only through Step and RunFor, so the number of frames
 * between two actions decides what has already happened.
 */
#include "engine/core/math/Random.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "framework/animation/AnimatorStateWatcher.h"
#include "framework/geometry/Outlines.h"
#include "framework/geometry/Polygons.h"
#include "framework/net/HttpManager.h"
#include "framework/util/MegaNumber.h"
#include "framework/util/VeskJsonPrefs.h"
#include "framework/util/VeskUtils.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace rumble {
namespace {

using namespace testing;
using namespace VeskUtils;
using Polygon = std::vector<Vec2>;
using ToolkitTest = EngineTest;

const Polygon kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};

/// Random points, untangled until no sides cross: unlike a star, it can wind and hide its corners.
Polygon RandomPolygon(RandomSource& random) {
    Polygon points(random.Int(4, 20));
    for (Vec2& point : points) point = {random.Float(), random.Float()};
    // The flag is cleared at the start of each pass and set again by a reversal, so the loop ends
    // only after a full pass without a crossing. It does end, because uncrossing two sides always
    // shortens the outline.
    for (bool tangled = true; std::exchange(tangled, false);) {
        for (size_t i = 0; i < points.size(); ++i) {
            // Neighbouring sides share a corner and must not count as crossing. Starting at i + 2
            // skips the next side, and for i = 0 the last side is left out too, since it ends at
            // point 0. The bound also keeps points[i + 1] in range.
            for (size_t j = i + 2; j < points.size() - (i == 0); ++j) {
                if (!IsLineSegmentIntersect(points[i], points[i + 1], points[j], After(points, j))) continue;
                // Reversing points i + 1 to j replaces the crossing sides (i, i + 1) and (j, j +
                // 1) with (i, j) and (i + 1, j + 1).
                std::reverse(points.begin() + i + 1, points.begin() + j + 1);
                tangled = true;
            }
        }
    }
    return points;
}

// Adds up the signed doubled areas of the triangles between the origin and each side. Parts
// outside the polygon cancel out, which makes it hold for concave shapes, and the absolute value
// makes the winding irrelevant.
double TrueArea(const Polygon& points) {
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) twice += mult(points[i], After(points, i), Vec2(0));
    return std::abs(twice) / 2;
}

TEST(Geometry, TrianglesAndCutsOfRandomPolygonsKeepTheirArea) {
    RandomSource random;
    for (int round = 0; round < 2000; ++round) {
        const Polygon polygon = RandomPolygon(random);
        ASSERT_NEAR(CalcPolygonArea2D(polygon), TrueArea(polygon), 1e-5) << round;
        std::vector<PolygonPointSet> pieces;
        // The start may lie inside the polygon, or the line may miss it; such rounds give no cut
        // and are skipped.
        const Vec2 start(random.Float(-1, 1), random.Float());
        if (!CutPolygon2D(start, {2, random.Float()}, polygon, pieces)) continue;
        double area = 0;
        for (const PolygonPointSet& piece : pieces) area += TrueArea(piece.Points);
        ASSERT_GE(pieces.size(), 2u);
        // The pieces must neither overlap nor lose anything, or their sum would differ from the
        // whole.
        ASSERT_NEAR(area, TrueArea(polygon), 1e-5) << round;
    }
}

TEST(Geometry, ABladeTakesItsWidthAndMustPassRightThrough) {
    std::vector<PolygonPointSet> pieces;
    // The blade is 0.5 wide around y 0.5 and removes y 0.25 to 0.75. Above it remains 2 * 1.25 =
    // 2.5; the strip below has an area of 2 * 0.25 = 0.5, less than the 0.6 passed, and is not
    // returned.
    ASSERT_TRUE(CutPolygon2D({-1, 0.5f}, {3, 0.5f}, 0.5f, 0.6f, kSquare, pieces));
    ASSERT_THAT(pieces, ElementsAre(Field(&PolygonPointSet::Side, 1)));
    EXPECT_FLOAT_EQ(CalcPolygonArea2D(pieces[0].Points), 2.5f);
    // This cut ends in the middle of the square, and the next one has no length.
    EXPECT_FALSE(CutPolygon2D({-1, 1}, {1, 1}, kSquare, pieces));
    EXPECT_FALSE(CutPolygon2D({1, 1}, {1, 1}, kSquare, pieces));
}

TEST(Geometry, LinesCurvesAndOutlines) {
    EXPECT_FLOAT_EQ(CalcIncludedAngle2D({1, 0}, {0, 1}), 90);
    // The angle is signed, and exactly opposite directions give -180 rather than 180.
    EXPECT_FLOAT_EQ(CalcIncludedAngle2D({1, 0}, {-1, 0}), -180);
    // The lines meet at (2, 2), beyond both pairs of points, so they count as endless. Parallel
    // lines give an empty result.
    EXPECT_EQ(CalcLineIntersection2D({0, 0}, {1, 1}, {4, 0}, {3, 1}), Vec2(2, 2));
    EXPECT_FALSE(CalcLineIntersection2D({0, 0}, {1, 1}, {1, 0}, {2, 1}));
    // Two steps give three points, the middle one at half of the control point (1, 2) plus a
    // quarter of (2, 0), which is (1, 1).
    EXPECT_THAT(BezierCurve(2, Polygon{{0, 0}, {1, 2}, {2, 0}}), ElementsAre(Vec2(0), Vec2(1), Vec2(2, 0)));
    EXPECT_EQ(OptimizePolygon2D(Polygon{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 0.1f), kSquare);
    // The corner at the origin is rounded between points 1 along its sides, and the curve's middle
    // is a quarter of (1, 0) plus a quarter of (0, 1).
    EXPECT_EQ(SmoothingPolygon2D(V2sToV3s(kSquare), 1, 2, false).at(1), Vec3(0.25f, 0.25f, 0));

    const auto band = CalcPolygonOutlineBorder2D(kSquare, 1, true);
    // A band 1 wide lies half outside the square, which moves the corner (2, 0) to (2.5, -0.5).
    EXPECT_EQ(band.vertices.at(3), Vec2(2.5f, -0.5f));
    EXPECT_EQ(band.uvs.at(15), Vec2(8.5f, 0));
    EXPECT_EQ(CalcPolygonOutline(V2sToV3s(kSquare), 1).vertices.at(16), Vec3(0, 1, 0));
    // Only the side at x 0, which faces against the direction (1, 0), gets a strip, reaching 1
    // outwards to x -1.
    EXPECT_THAT(CalcPolygonHighlightArea(V2sToV3s(Polygon{{0, 0}, {2, 1}, {0, 2}}), {1, 0}, 1).vertices,
                ElementsAre(kZero, Vec3(0, 2, 0), Vec3(-1, 2, 0), Vec3(-1, 0, 0)));
}

TEST(MegaNumberTest, CarriesBetweenStepsAndRefusesWhatHasNoResult) {
    // The text holds billionths before the underscore and the step after it, each step being a
    // factor of 1000. This is therefore 999 at step 8.
    const MegaNumber big("999000000000_8");
    // 999 + 2 = 1001 at step 8 carries to 1.001 at step 9. Subtracting from 1 at step 9 borrows
    // the other way: 1000 - 999 = 1 at step 8.
    EXPECT_EQ((big + MegaNumber(2, 8)).ToString(), "1001000000_9");
    EXPECT_EQ((MegaNumber(1, 9) - big).ToString(), "1000000000_8");
    EXPECT_EQ((big * 2e6f).ToString(), "1998000000_11");
    // Eight steps lower, the 5 is too small to change the sum.
    EXPECT_EQ(big + MegaNumber(5, 0), big);
    EXPECT_EQ(big - big, MegaNumber::zero());
    // There is no step below 0 to hold a half, so the result becomes zero.
    EXPECT_EQ(MegaNumber(1, 0) / 2, MegaNumber::zero());
    // 999 * 1e30 is ten steps of 1000 higher, hence 8 + 10 = 18.
    EXPECT_EQ((big / 1e-30f).step, 18);
    for (const float factor : {-1.0f, INFINITY, NAN}) EXPECT_THROW(big * factor, Error);
    EXPECT_THROW(big / 0, Error);
    // The product would need a step beyond the largest one, and is refused rather than wrapped.
    EXPECT_THROW(MegaNumber(999, UINT16_MAX) * 2, Error);
    for (const char* text : {"12", "1_x", "-1_2", "1_70000"}) EXPECT_THROW(MegaNumber::Parse(text), Error) << text;
}

TEST_F(ToolkitTest, JsonPrefsKeepTypesAndOrderThroughTheirText) {
    using namespace VeskJsonPrefs;
    Serialize(R"({"gone": 1, "whole": 1, "huge": 5000000000})");
    SetFloat("real", 2);
    SetInt("whole", 2);
    DeleteKey("gone");
    DeleteKey("never");
    EXPECT_ANY_THROW(Serialize("{"));
    // A deleted key stays in place as null, while deleting an unknown key adds nothing. The
    // overwritten "whole" keeps its position, and the failed load just before has changed nothing.
    // The float is written as 2.0 so that it is still a float when read back.
    EXPECT_EQ(ToJson(), R"({"gone":null,"whole":2,"huge":5000000000,"real":2.0})");
    Serialize(ToJson());
    // The default 7 comes back for a float, for a number too large for an int and for a deleted
    // key. GetFloat is equally strict about an int.
    EXPECT_THAT((std::array{GetInt("whole"), GetInt("real", 7), GetInt("huge", 7), GetInt("gone", 7)}),
                ElementsAre(2, 7, 7, 7));
    EXPECT_EQ(GetFloat("real"), 2);
    EXPECT_EQ(GetFloat("whole", 5), 5);
}

TEST_F(ToolkitTest, ThePropellerTrailsBehindItsCapAndSpringsBack) {
    Node& cap = Build(R"({"use": "Entities/Hat/propeller", "SpringSkeleton": {"RandomGravity": 0}})");
    const Node& stalk = cap.Descendant("stalk");
    // Half a unit per frame drags the chain back; the bounds prove that it neither stays stiff nor
    // folds over.
    for (int frame = 0; frame < 90; ++frame) {
        cap.setPosition(cap.position() + kForward / 2.0f);
        Step();
    }
    // A negative z of the up vector means leaning back against the movement, and the rotor further
    // along leans more than the stalk.
    EXPECT_THAT(stalk.up().z, AllOf(Lt(-0.2f), Gt(-0.6f)));
    EXPECT_LT(cap.Descendant("rotor").up().z, stalk.up().z);
    RunFor(5);
    EXPECT_THAT(stalk.up(), IsNear(kUp, 0.01f));
}

TEST_F(ToolkitTest, ASpringBoneIsPushedAsideByACollider) {
    const Node& bone = Build(R"({"children": [{"name": "bone", "children": [{"name": "tip", "position": [0, 1, 0]}]},
                                        {"name": "ball", "position": [0.1, 1, 0]}],
        "SpringSkeleton": {"bones": [{"transform": "bone", "FixTransform": "tip"}],
                           "colliders": [{"transform": "ball", "Radius": 0.25}]}})");
    Step();
    // The ball's centre is 0.1 to the right of the tip and its radius is 0.25, so they overlap and
    // the tip is pushed left. Its distance of 1 from the bone is kept, hence the normalized
    // vector.
    EXPECT_THAT(bone.Descendant("tip").position(), IsNear(Normalized({-0.2f, 1, 0})));
}

TEST_F(ToolkitTest, TheWatcherReportsCutsAndInterruptedFades) {
    AddResource("Test/abc.animator", R"({"states": [{"name": "A"}, {"name": "B"}, {"name": "C"}], "clips": {
        "A": {"seconds": 9, "tracks": {"dot": {"position": [[0, 0]]}}}, "B": {"seconds": 8, "tracks": {"dot": {"position": [[0, 0]]}}}, "C": {"seconds": 7, "tracks": {"dot": {"position": [[0, 0]]}}}}})");
    const Node& node =
        Build(R"({"Animator": {"machine": "Test/abc"}, "AnimatorStateWatcher": {}, "children": [{"name": "dot"}]})");
    std::string trace;
    const auto note = [&](char mark) {
        return [&trace, mark](Animator&, const AnimatorStateInfo& state, int) {
            // The clips last 9, 8 and 7 seconds, so the length alone identifies the state: 8 - 7 =
            // 1 picks "B".
            trace += {mark, "CBA"[std::lround(state.length) - 7]};
        };
    };
    node.Get<AnimatorStateWatcher>().onStateEnter.Add(note('+'));
    node.Get<AnimatorStateWatcher>().onStateEnterCompleted.Add(note('='));
    node.Get<AnimatorStateWatcher>().onStateExit.Add(note('-'));
    Step();
    for (const char* state : {"B", "C"}) {
        node.Get<Animator>().CrossFade(state, 0.5f);
        // Three frames are far less than the fade of 0.5 s, so the fade to C interrupts the one to
        // B.
        Step(3);
    }
    RunFor(1);
    node.Get<Animator>().Play("A");
    Step();
    // B is entered but neither completes nor exits, because its fade was cut off. A exits only
    // once the fade to C is done, whereas Play reports exit, entry and completion together.
    EXPECT_EQ(trace, "+A=A+B+C-A=C-C+A=A");
}

// One string serves as the session name to kill, the path on the server and, through
// EchoConvertor, the request body.
struct NamedPackage final : HttpSendPackage {
    std::string MessageAPI() const override { return api; }

    std::string api;
};

struct EchoConvertor final : IHttpDataConvertor {
    std::string ConvertSendNetDataToBytes(HttpSendPackage& package, HttpHeaders&) override {
        return package.MessageAPI();
    }
    HttpRevPackage* FillRevNetData(HttpRevPackage* package, const std::string& text,
                                   const HttpHeaders& headers) override {
        EXPECT_THAT(headers, Contains(Pair("Content-Length", std::to_string(text.size()))));
        return package;
    }
};

TEST_F(ToolkitTest, TheRequestQueueGoesOnPastKilledAndFailedRequests) {
    LoopbackServer server;
    server.Serve("/good", {"fine"});
    std::string trace;
    const auto post = [&](const std::string& api) {
        const auto package = std::make_shared<NamedPackage>();
        package->api = api;
        // The callbacks run in later frames, after post has returned, so they hold their own copy
        // of the name.
        HttpManager::POST(
            package, [&, api](auto) { trace += api + "+"; }, [&, api](const auto&) { trace += api + "-"; });
    };
    // No settings exist yet, so this request fails with a logged error, yet its failure callback
    // still runs.
    post("early");
    Step(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("HttpManager")));

    HttpManager::settings() = {{}, server.address() + "/", std::make_shared<EchoConvertor>()};
    for (const char* api : {"sent", "bad", "waiting", "good"}) post(api);
    // This one is killed while still queued and never reaches the server; "sent" is killed two
    // frames later, when it is already under way. Neither calls back, and the queue moves on to
    // the next.
    HttpManager::KillSession("waiting");
    Step(2);
    HttpManager::KillSession("sent");
    Step(20);
    EXPECT_EQ(trace, "early-bad-good+");
    const auto body = [](const char* text) { return Field(&LoopbackServer::Request::body, text); };
    EXPECT_THAT(server.TakeRequests(), ElementsAre(body("sent"), body("bad"), body("good")));
}

TEST_F(ToolkitTest, ASnapshotShowsASkinOnItsNewSkeleton) {
    auto& camera =
        Build(R"({"position": [20, 1, -3], "Camera": {"clear": "color", "background": "#ff00ff"}})").Get<Camera>();
    // Without its mesh the skeleton is invisible, so the centre of the picture shows the magenta
    // background. The donor stands 20 units away, out of view.
    Node& skeleton =
        Build(R"({"use": "Models/Walkers/granny", "position": [20, 0, 0], "override": {"SkinMesh": null}})");
    const Ref<Node> donor = Build(R"({"use": "Models/Walkers/worker"})");
    const auto middle = [&] { return Snapshoot(camera, 32, 48)->picture().at({16, 24}); };
    EXPECT_EQ(middle(), Color(1, 0, 1, 1));

    std::vector<Node*> bones;
    skeleton.Walk([&](Node& bone) { bones.push_back(&bone); });
    Skin2Skeleton(*donor, bones);
    Step();
    // The donor is used up by the transfer; its skin now follows the given bones.
    EXPECT_FALSE(donor);
    EXPECT_NE(middle(), Color(1, 0, 1, 1));
    // Taking the picture must not leave the camera bound to a render target.
    EXPECT_EQ(camera.target(), nullptr);
}

}  // namespace
}  // namespace rumble
