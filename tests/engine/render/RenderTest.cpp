/*
 * Draws small scenes and checks single pixels, triangle counts and draw calls of the result. The
 * fixture's helpers build a camera and coloured squares from JSON text, and Seen captures a new
 * frame and reads the pixel where a world point lands. Many tests therefore change one thing
 * between two calls of Seen and expect the second frame to show it. The overlays draw in screen
 * pixels, over what the cameras see. Colours are chosen so that blending, order and leftovers from
 * an earlier frame each give a value that can be told apart.
 */
#include "engine/core/Input.h"
#include "engine/core/files/Resources.h"
#include "engine/core/files/TemporaryFolder.h"
#include "engine/render/Environment.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/Vignette.h"
#include "engine/render/gl/Graphics.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlack{0, 0, 0, 1};

// 0.03 is nearly 8 steps of 255, which leaves room for rounding in blends and 8-bit textures.
auto Is(const Color& color) { return IsNear(color, 0.03f); }

/// Two green squares from the screen's corner, clipped to 50 pixels.
struct ClippedOverlay final : Renderer {
    bool overlay() const override { return true; }

    void Submit(DrawList& list) const override {
        // The brush takes the material's address, so the material is a member and not a local of
        // Submit. The clip's far edge is exclusive: pixel 49 is painted and pixel 50 is not.
        const Brush brush{.material = &paint, .clip = Bounds{kZero, Vec3(50)}};
        // Both squares reach past the clip, so it alone decides what shows; sharing one brush,
        // they must also go out in one draw call.
        for (const float side : {70.0f, 100.0f})
            list.AddQuads(
                brush, std::array{Vertex{kZero}, Vertex{{side, 0, 0}}, Vertex{{side, side, 0}}, Vertex{{0, side, 0}}});
    }

    Material paint{.color = kGreen, .blend = Material::Blend::alpha};
};

/// Over the middle of the screen, a half-clear red square, and a green light added over its right half.
struct GlassOverlay final : Renderer {
    bool overlay() const override { return true; }

    void Submit(DrawList& list) const override {
        const Vec2 middle = Vec2(Screen::size()) / 2.0f;
        const auto square = [&](float left, float right) {
            return std::array{Vertex{{middle.x + left, middle.y - 20, 0}}, Vertex{{middle.x + right, middle.y - 20, 0}},
                              Vertex{{middle.x + right, middle.y + 20, 0}},
                              Vertex{{middle.x + left, middle.y + 20, 0}}};
        };
        // The order matters: the glass halves what lies under it, and the light then adds to the
        // outcome. Swapped, the glass would halve the light too.
        list.AddQuads({&glass}, square(-20, 20));
        list.AddQuads({&light}, square(0, 20));
    }

    Material glass{.color = {1, 0, 0, 0.5f}, .blend = Material::Blend::alpha};
    Material light{.color = {0, 0.25f, 0, 1}, .blend = Material::Blend::additive};
};

class RenderTest : public EngineTest {
protected:
    // The fields go inside the camera's JSON object. By default it clears to a plain colour, black
    // unless a background is given; an empty string drops that choice and leaves the camera
    // showing the sky and fog.
    Camera& AddCamera(std::string_view fields = R"("clear": "color")") {
        return Build(fmt::format(R"({{ "Camera": {{ {} }} }})", fields)).Get<Camera>();
    }

    // The quad is 1 wide, so `size` is the square's side. Each square gets a material of its own,
    // so colouring one leaves the rest alone.
    MeshRenderer& AddSquare(const Vec3& position, const Color& color, float size = 2) {
        auto& square = Build(R"({ "MeshRenderer": { "mesh": "quad" } })").Get<MeshRenderer>();
        square.node().setLocal({position, kUnrotated, Vec3(size)});
        square.ownMaterial().color = color;
        return square;
    }

    // Every call draws a whole new frame, so changes made just before it count, and a one-time
    // request such as RenderOnce is used up by it. The point must be in the camera's view, or its
    // pixel lies outside the picture.
    Color Seen(const Camera& camera, const Vec3& point) {
        return mRuntime->Capture().at(IVec2(camera.WorldToScreen(point)));
    }
};

TEST_F(RenderTest, TheBendMovesThingsAndCullingFollowsIt) {
    const Camera& camera = AddCamera();
    const Vec3 offScreen{-40, 0, 100};
    AddSquare(offScreen, kRed);
    // Without the bend the square is outside the view and must be culled, not merely invisible.
    EXPECT_EQ(mRuntime->Draw().triangles, 0);

    ShaderGlobals::SetFloat(ShaderGlobals::kCurveX, 0.5f);
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveY, -14);
    // WorldToScreen applies the bend and ScreenToWorld does not take it back, so the round trip
    // gives the place where the point appears: 30 to the right and 7 down from where it is.
    EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen(offScreen)), IsNear(Vec3(-10, -7, 100), 0.01f));
    // Culling by the unbent place would drop the square, although it now shows.
    EXPECT_THAT(Seen(camera, offScreen), Is(kRed));
}

TEST_F(RenderTest, FogGrowsWithDistance) {
    const Camera& camera = AddCamera("");
    Environment::setFogColor(kGreen);
    Node& square = AddSquare(kZero, kRed).node();
    // The third value is the fog's share: at 71.5 the red square should look half green.
    for (const auto& [distance, fog] : {std::pair(40.0f, 0.0f), {71.5f, 0.5f}, {97.9f, 1.0f}}) {
        square.setPosition({0, -2, distance});
        EXPECT_THAT(Seen(camera, square.position()), Is(Lerp(kRed, kGreen, fog))) << distance;
    }
}

// The sky, and the fog's colour under the horizon, must reach every pixel that the world leaves, and meet unseen.
TEST_F(RenderTest, TheSkyLeavesNothingOfTheFrameBeforeWhereverTheCameraLooks) {
    Camera& before = AddCamera(R"("clear": "color", "background": "#ff0000")");
    Camera& sky = AddCamera("");
    const auto red = [](const Pixel& pixel) { return pixel.r > 200 && pixel.g < 50 && pixel.b < 50; };
    for (const float pitch : {-90.f, -30.f, 0.f, 60.f, 90.f}) {
        // The cameras take turns: the first fills a frame with red, then the other draws alone.
        // Any red pixel left is one that neither sky nor fog covered. The pitches include straight
        // up and straight down, where the horizon is out of view.
        sky.setEnabled(false);
        before.setEnabled(true);
        mRuntime->Draw();
        before.setEnabled(false);
        sky.setEnabled(true);
        sky.node().setRotation(FromEuler({pitch, 0, 0}));
        EXPECT_EQ(std::ranges::count_if(mRuntime->Capture().pixels, red), 0) << pitch;
    }
    sky.node().setRotation(kUnrotated);
    const auto seen = [&](float rise) { return Seen(sky, Vec3(0, rise, 1) * 1000.f); };
    // Below the horizon the fog's colour fills the picture; just under and just over it the two
    // must agree within the tolerance, so that no seam shows.
    EXPECT_THAT(seen(-0.3f), Is(Environment::fogColor()));
    EXPECT_THAT(seen(-0.01f), Is(seen(0.005f)));
}

// The sky only tests the depth: what is nearer hides it, and what comes after it is never hidden by it.
TEST_F(RenderTest, ASurfaceThatOnlyTestsTheDepthHidesNothingDrawnAfterIt) {
    const Camera& camera = AddCamera();
    MeshRenderer& tester = AddSquare({0, 0, 10}, kRed);
    // Tests the depth but writes none, so the green square drawn next passes although it is 10
    // farther away.
    tester.ownMaterial().depth = Material::Depth::test;
    MeshRenderer& later = AddSquare({0, 0, 20}, kGreen, 8);
    later.setSortOrder(1);
    EXPECT_THAT(Seen(camera, {0, 0, 10}), Is(kGreen));
    // Drawn first and nearest, it does write its depth, so both the red and the green square fail
    // against it.
    AddSquare({0, 0, 5}, kBlack, 8).setSortOrder(-1);
    EXPECT_THAT(Seen(camera, {0, 0, 10}), Is(kBlack));
}

// Only the band of the sky that the panorama fills samples it, so that band must reach as high as the panorama does.
TEST_F(RenderTest, TheSkysPanoramaShowsWholeInItsBandAndNowhereAboveIt) {
    const Camera& camera = AddCamera("");
    auto panorama = std::make_shared<Texture>(Picture::Filled(IVec2(4), Pixel(UINT8_MAX)));
    panorama->setWrap(Texture::Wrap::repeat);
    Environment::setSky(std::make_shared<Material>(
        Material{.shader = "Sky", .texture = std::move(panorama), .cull = Material::Cull::none}));
    const auto seen = [&](float rise) { return Seen(camera, Vec3(0, rise, 1) * 1000.f); };
    // A rise is the tangent of the angle above the horizon: 0.38, about 21 degrees, is still in
    // the panorama, while 0.45, about 24 degrees, is past its top and shows the plain zenith
    // colour.
    for (const float rise : {0.02f, 0.2f, 0.38f}) EXPECT_THAT(seen(rise), Is(kWhite)) << rise;
    EXPECT_THAT(seen(0.45f), Is(Material::Daylight{}.zenith));
}

TEST_F(RenderTest, CamerasDrawTheirLayersInOrderAndSortOrderBeatsDistance) {
    // This camera draws second and clears only the depth, so its panes blend over the red left by
    // the world camera.
    AddCamera(R"("projection": "orthographic", "layers": ["UI"], "order": 1, "clear": "depth")");
    const Camera& world = AddCamera(R"("hiddenLayers": ["UI"], "clear": "color")");
    AddSquare({0, 0, 5}, kRed);
    MeshRenderer& far = AddSquare({0, 0, 50}, {0, 1, 0, 0.5f});
    MeshRenderer& near = AddSquare({0, 0, -1}, {0, 0, 1, 0.5f});
    for (MeshRenderer* pane : {&far, &near}) {
        pane->ownMaterial().blend = Material::Blend::alpha;
        pane->node().setLayer(Layers::Named("UI"));
    }
    // Far first, then near: red under half green is (0.5, 0.5, 0), and half blue over that is
    // (0.25, 0.25, 0.5).
    EXPECT_THAT(Seen(world, kForward), Is({0.25f, 0.25f, 0.5f, 1}));
    far.setSortOrder(1);
    // The higher sort order now draws the far pane last: red under half blue is (0.5, 0, 0.5), and
    // half green over that is (0.25, 0.5, 0.25).
    EXPECT_THAT(Seen(world, kForward), Is({0.25f, 0.5f, 0.25f, 1}));
}

TEST_F(RenderTest, ACameraAskedOnceFillsItsTextureOnce) {
    const Camera& screen = AddCamera();
    // Being disabled, the painter draws only when asked. It has no layers, so all it can leave in
    // its target is the green background.
    Camera& painter = AddCamera(R"("enabled": false, "layers": [], "clear": "color", "background": "#00ff00")");
    painter.setTarget(RenderTexture::Temporary({8, 8}));
    AddSquare({0, 0, 5}, kWhite).ownMaterial().texture = painter.target();
    EXPECT_THAT(Seen(screen, kForward), Is(kBlack));
    painter.RenderOnce();
    EXPECT_THAT(Seen(screen, kForward), Is(kGreen));
    // The request was used up by the capture just before, so only the enabled camera is still due.
    EXPECT_THAT(Camera::TakeDue(), testing::ElementsAre(&screen));
    // The painter still holds its target, so another request of the same size must not be handed
    // the same texture.
    EXPECT_NE(RenderTexture::Temporary({8, 8}), painter.target());
}

TEST_F(RenderTest, ASkinFollowsInactiveBonesAndGetsSimplerFromAfar) {
    const Camera& camera = AddCamera();
    const Node& rider = Templates::Instantiate("Models/Riders/rider");
    EXPECT_EQ(rider.FindDescendant("SkinMesh.far"), nullptr);
    // The right hand lies on the positive x side, so the model was not loaded mirrored.
    EXPECT_GT(rider.Descendant("Bip001 R Hand").position().x, 0);
    Node& skeleton = rider.Descendant("Bip001");
    // Switched off before it is moved: the skin must still read the bones' places. It then shows
    // at x 1, and nothing is left behind at x 0.
    skeleton.setActive(false);
    skeleton.setPosition({1, 0, 6});
    EXPECT_THAT(Seen(camera, {1, 1.2f, 5.8f}), Not(Is(kBlack)));
    EXPECT_THAT(Seen(camera, {0, 1.2f, 5.8f}), Is(kBlack));

    const int nearTriangles = mRuntime->Draw().triangles;
    skeleton.setPosition({0, 0, 50});
    // At 50 away a simpler mesh takes over: fewer triangles, but not none.
    EXPECT_THAT(mRuntime->Draw().triangles, testing::AllOf(testing::Gt(0), testing::Lt(nearTriangles)));
}

// Two coats of a strip of road, red and then green over it, each from 400 m behind the camera to 100 m ahead.
TEST_F(RenderTest, ALongMeshIsSentOnlyWhereItMayShowAndStillInItsOwnOrder) {
    const Camera& camera = AddCamera();
    constexpr float kBehind = -400;
    constexpr float kAhead = 100;
    constexpr float kLength = 5;
    Geometry strip;
    for (const Color& coat : {kRed, kGreen}) {
        for (float z = kBehind; z < kAhead; z += kLength) {
            // Indices count from the first of this piece's own four corners.
            const auto first = static_cast<uint32_t>(strip.positions.size());
            for (const Vec2& corner : {Vec2(-1, z), Vec2(1, z), Vec2(1, z + kLength), Vec2(-1, z + kLength)}) {
                // The corner's second number is a z; the strip lies flat at y -1, both coats at
                // the same depth, so only the order of drawing can put green on top.
                strip.positions.emplace_back(corner.x, -1, corner.y);
                strip.colors.push_back(coat);
            }
            strip.indices.insert(strip.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    // Each coat has 100 pieces of two triangles, 400 in all, which makes the limits below 80 and
    // 100.
    const int triangles = static_cast<int>(strip.indices.size() / 3);
    // At position zero and size 1 the strip's own coordinates are also world coordinates.
    AddSquare(kZero, kWhite, 1).setMesh(std::make_shared<Mesh>(strip));

    // A fifth of each coat lies ahead of the camera; what is sent may reach a little further.
    const int sent = mRuntime->Draw().triangles;
    EXPECT_GE(sent, triangles / 5);
    EXPECT_LE(sent, triangles / 4);
    for (const float z : {2.0f, 30.0f, 90.0f}) EXPECT_THAT(Seen(camera, {0, -1, z}), Is(kGreen)) << z;
}

TEST_F(RenderTest, WritingToAMaterialLeavesItsOtherUsersAlone) {
    const Camera& camera = AddCamera();
    const MeshRenderer& first = AddSquare({-1, 0, 9}, kRed);
    MeshRenderer& second = AddSquare({1, 0, 9}, kWhite);
    // Both squares now share one material, so the next ownMaterial must give the second a copy
    // before the tint is written, or the first would change too.
    second.setMaterial(first.material());
    second.ownMaterial().tint = {0, 1, 0, 0.5f};
    EXPECT_THAT(Seen(camera, first.node().position()), Is(kRed));
    // The tint's alpha is its share: red moved halfway to green.
    EXPECT_THAT(Seen(camera, second.node().position()), Is({0.5f, 0.5f, 0, 1}));
}

// Uniforms and switches are sent only when they change, which must not keep a draw or a frame at the last one's.
TEST_F(RenderTest, EachDrawAndFrameGetsItsOwnColourAndFacing) {
    const Camera& camera = AddCamera();
    MeshRenderer& plain = AddSquare({-1, 0, 9}, kRed);
    MeshRenderer& mirrored = AddSquare({1, 0, 9}, kGreen);
    // A negative x scale turns the quad's winding round. If the facing were not switched between
    // the two draws, one of the squares would be culled.
    mirrored.node().setLocal({mirrored.node().position(), kUnrotated, Vec3(-2, 2, 2)});
    EXPECT_THAT(Seen(camera, plain.node().position()), Is(kRed));
    EXPECT_THAT(Seen(camera, mirrored.node().position()), Is(kGreen));
    // Swapping the colours shows that the second frame does not reuse values sent for the first.
    plain.ownMaterial().color = kGreen;
    mirrored.ownMaterial().color = kRed;
    EXPECT_THAT(Seen(camera, plain.node().position()), Is(kGreen));
    EXPECT_THAT(Seen(camera, mirrored.node().position()), Is(kRed));
}

TEST_F(RenderTest, TexturesSampleFromTheBottomAndShowTheirUpdates) {
    const Camera& camera = AddCamera();
    const auto texture = std::make_shared<Texture>(Picture::Filled({1, 2}, {255, 0, 0, 255}));
    AddSquare({0, 0, 5}, kWhite).ownMaterial().texture = texture;
    EXPECT_THAT(Seen(camera, {0, 0.9f, 5}), Is(kRed));
    // Row 1 is the upper one. The square runs from y -1 to 1, so the point at 0.9 lies in it.
    texture->Update({0, 1}, {1, 1}, std::array{Pixel(0, 255, 0, 255)});
    EXPECT_THAT(Seen(camera, {0, 0.9f, 5}), Is(kGreen));
    // The very bottom is pure red, so the edge does not blend with the opposite one. Halfway up
    // lies between the two rows' centres, at 0.25 and 0.75, and takes half of each.
    EXPECT_THAT(texture->Sample({0.5f, 0}), Is(kRed));
    EXPECT_THAT(texture->Sample({0.5f, 0.5f}), Is({0.5f, 0.5f, 0, 1}));
    // The texture has rows 0 and 1, so an update starting at row 2 is refused.
    EXPECT_THROW(texture->Update({0, 2}, {1, 1}, std::array{Pixel(0)}), Error);
}

TEST_F(RenderTest, AClearTextureOnTheCardKeepsOnlyItsChangesUntilTheyAreDrawn) {
    const Camera& camera = AddCamera();
    // Made from a size and not from a picture, so main memory holds its pixels only until they are
    // drawn.
    const auto texture = std::make_shared<Texture>(IVec2(1, 2));
    const Pixel red(255, 0, 0, 255);
    texture->Update({0, 0}, {1, 2}, std::array{red, red});
    AddSquare({0, 0, 5}, kWhite).ownMaterial().texture = texture;
    EXPECT_THAT(Seen(camera, {0, 0.9f, 5}), Is(kRed));
    EXPECT_TRUE(texture->picture().pixels.empty());
    // With no pixels left in main memory there is nothing to sample, and it must throw rather than
    // return a made-up colour.
    EXPECT_THROW(texture->Sample({0.5f, 0.5f}), Error);

    // Of two changes to one pixel, the later shows; the pixel beside them stays as the card had it.
    texture->Update({0, 1}, {1, 1}, std::array{Pixel(0, 0, 255, 255)});
    // Updates to the same pixel must be applied in the order they were made, or the blue one would
    // win.
    texture->Update({0, 1}, {1, 1}, std::array{Pixel(0, 255, 0, 255)});
    EXPECT_TRUE(texture->picture().pixels.empty());
    EXPECT_THAT(Seen(camera, {0, 0.9f, 5}), Is(kGreen));
    EXPECT_THAT(Seen(camera, {0, -0.9f, 5}), Is(kRed));
    // An update of the whole texture replaces both the earlier changes and the row they left
    // alone.
    texture->Update({0, 0}, {1, 2}, std::array{Pixel(0, 0, 0, 255), Pixel(0, 0, 0, 255)});
    EXPECT_THAT(Seen(camera, {0, 0.9f, 5}), Is(kBlack));
    EXPECT_THROW(texture->Update({1, 0}, {1, 1}, std::array{red}), Error);
}

TEST_F(RenderTest, ATextureOfCoversDrawsAsWhiteByEachCover) {
    const Camera& camera = AddCamera();
    const auto texture = std::make_shared<Texture>(IVec2(1, 2), Texture::Format::cover);
    AddSquare({0, 0, 5}, kGreen).ownMaterial().texture = texture;
    // Nothing has been written yet, so every cover is zero and the green square does not show.
    EXPECT_THAT(Seen(camera, {0, 0.9f, 5}), Is(kBlack));
    // One byte for each pixel, lower row first: 128 of 255 gives half of the square's green, 255
    // all of it.
    texture->Update({0, 0}, {1, 2}, std::array<uint8_t, 2>{128, 255});
    EXPECT_THAT(Seen(camera, {0, -0.9f, 5}), Is({0, 0.5f, 0, 1}));
    EXPECT_THAT(Seen(camera, {0, 0.9f, 5}), Is(kGreen));
    EXPECT_TRUE(texture->picture().pixels.empty());
    // A texture of covers takes bytes, so an update with whole pixels is an error.
    EXPECT_THROW(texture->Update({0, 0}, {1, 1}, std::array{Pixel(0)}), Error);
}

TEST(PictureTest, HalvingBlendsAroundEachNewCentreAndKeepsAPixel) {
    const auto row = [](const std::vector<uint8_t>& reds) {
        Picture picture{{static_cast<int>(reds.size()), 1}, {}};
        for (const uint8_t red : reds) picture.pixels.emplace_back(red, 0, 0, 255);
        return picture;
    };
    const auto reds = [](const Picture& picture) {
        std::vector<int> values;
        values.reserve(picture.pixels.size());
        for (const Pixel& pixel : picture.pixels) values.push_back(pixel.r);
        return values;
    };
    // Each new centre falls midway between two old pixels: (0 + 100) / 2 = 50 and (200 + 250) / 2
    // = 225.
    EXPECT_THAT(reds(row({0, 100, 200, 250}).Halved()), testing::ElementsAre(50, 225));
    // Three pixels halve to one, whose centre is exactly that of the middle pixel, so its
    // neighbours add nothing.
    EXPECT_THAT(reds(row({0, 100, 200}).Halved()), testing::ElementsAre(100));
    // Five become two, each 2.5 old pixels wide. The first centre, at 1.25, lies three quarters of
    // the way from pixel 0 to pixel 1: 0.25 * 0 + 0.75 * 40 = 30. The second, at 3.75, gives 0.75
    // * 120 + 0.25 * 160 = 130.
    EXPECT_THAT(reds(row({0, 40, 80, 120, 160}).Halved()), testing::ElementsAre(30, 130));
    // A side never shrinks below one pixel.
    EXPECT_THAT(reds(row({7}).Halved()), testing::ElementsAre(7));
    const Picture square{{2, 2}, {{0, 0, 0, 0}, {200, 0, 0, 255}, {0, 100, 0, 255}, {0, 0, 40, 1}}};
    EXPECT_EQ(square.Halved().size, IVec2(1));
    // Each channel is averaged by itself, not weighted by alpha: 200 / 4 = 50, 100 / 4 = 25, 40 /
    // 4 = 10, and alpha 511 / 4 = 127.75 rounds to 128.
    EXPECT_EQ(square.Halved().pixels.front(), Pixel(50, 25, 10, 128));
}

TEST_F(RenderTest, AFarTextureShowsTheBlendOfItsPixels) {
    const Camera& camera = AddCamera();
    Picture checks = Picture::Filled({64, 64}, {255, 0, 0, 255});
    for (int at = 0; at < 64 * 64; ++at) {
        // As a row has 64 pixels, an even number, the sum is odd just when column plus row is.
        // Pixel 64, at the start of row 1, gives 65 and turns green under the red pixel 0.
        if ((at + at / 64) % 2) checks.pixels[at] = {0, 255, 0, 255};
    }
    MeshRenderer& square = AddSquare({0, 0, 80}, kWhite);
    square.ownMaterial().texture = std::make_shared<Texture>(checks, true);
    // From this far the single checks can't be told apart, so the pixel must be their even mix and
    // not whichever check happened to be hit.
    EXPECT_THAT(Seen(camera, {0, 0, 80}), Is({0.5f, 0.5f, 0, 1}));
}

TEST_F(RenderTest, TheShadowMapRepeatsAlongTheRoadAndBlobsStayOnIt) {
    const Camera& camera = AddCamera("");
    camera.node().setLocal({{0, 30, 0}, FromEuler({90, 0, 0})});
    MeshRenderer& ground = AddSquare(kZero, kWhite, 40);
    // The quad stands upright by default; turned by 90 degrees it lies flat under the camera,
    // which looks straight down.
    ground.node().setEuler({90, 0, 0});
    ground.ownMaterial().shadowed = true;
    ShaderGlobals::SetTexture(ShaderGlobals::kShadowMap,
                              std::make_shared<Texture>(Picture{{1, 2}, {{0, 0, 0, 255}, Pixel(255)}}));
    ShaderGlobals::SetFloat(ShaderGlobals::kShadowMapHeight, 8);
    ShaderGlobals::SetFloat(ShaderGlobals::kShadowMapOffset, 1);
    // The map covers 8 of the road. z 11 less the offset of 1 is 1.25 maps, a quarter of the way
    // up the second repeat, in the dark lower row. z 7 is 0.75 maps, in the white upper row.
    EXPECT_LT(Seen(camera, {0, 0, 11}).r, 0.7f);
    EXPECT_THAT(Seen(camera, {4, 0, 7}), Is(kWhite));

    // Raised and tumbled, its shadow must still lie on the ground below it, at the very point that
    // was white just before.
    Node& tumbler = Build(R"({ "position": [4, 3, 7], "rotation": [70, 0, 150] })");
    Templates::Instantiate("Entities/Information/shadow", &tumbler);
    EXPECT_LT(Seen(camera, {4, 0, 7}).r, 0.8f);
}

TEST_F(RenderTest, AnOverlayCoversTheCamerasInOneCallWithinItsClip) {
    AddCamera(R"("clear": "color", "background": "#ff0000")");
    Node::Create("overlay").Add<ClippedOverlay>();
    const Picture picture = mRuntime->Capture();
    EXPECT_THAT(picture.at({49, 49}), Is(kGreen));
    EXPECT_THAT(picture.at({50, 49}), Is(kRed));
    // The camera has nothing to draw but its background, so this one call is both of the overlay's
    // squares together.
    EXPECT_EQ(mRuntime->Draw().drawCalls, 1);
}

TEST_F(RenderTest, ALineLiesFlatAndKeepsItsWidth) {
    const Camera& camera = AddCamera();
    camera.node().setLocal({{0, 10, 0}, FromEuler({90, 0, 0})});
    auto& line = Build(R"({ "LineRenderer": { "width": 1 } })").Get<LineRenderer>();
    line.ownMaterial().color = kRed;
    // The line runs along x 1 with a width of 1, so it covers 0.5 to 1.5: the point at 1.4 is on
    // it, the one at 1.6 beside it.
    for (const float z : {-2, 0, 2}) line.AddPoint({1, 0, z});
    EXPECT_THAT(Seen(camera, {1.4f, 0, 1}), Is(kRed));
    EXPECT_THAT(Seen(camera, {1.6f, 0, 1}), Is(kBlack));
}

// A window shows the frame before once the next one's world is gathered: whole, with what came over it, and with
// none of the next one in it.
TEST_F(RenderTest, TheFrameBeforeIsShownWholeBeforeAnyOfTheNextIsDrawn) {
    const Camera& camera = AddCamera(R"("clear": "color", "background": "#ff0000")");
    Node::Create("overlay").Add<ClippedOverlay>();
    mRuntime->Draw();
    // Added between the two frames: large enough to cover the middle, it would turn it black if
    // any of the second frame had been drawn before the callback ran.
    AddSquare({0, 0, 5}, kBlack, 20);
    Picture shown;
    int showings = 0;
    mRuntime->Draw([&](Graphics& graphics) {
        shown = graphics.ReadFrame();
        ++showings;
    });
    EXPECT_EQ(showings, 1);
    EXPECT_THAT(shown.at(shown.size / 2), Is(kRed));
    EXPECT_THAT(shown.at({10, 10}), Is(kGreen));
    // The square was only held back, not lost: the next capture shows it.
    EXPECT_THAT(Seen(camera, kForward), Is(kBlack));
}

TEST_F(RenderTest, TheVignetteDarkensOnlyTheEdges) {
    // On a white background any darkening can come only from the vignette.
    AddCamera(R"("clear": "color", "background": "#ffffff")").node().Add<Vignette>().intensity = 4;
    const Picture picture = mRuntime->Capture();
    EXPECT_THAT(picture.at(picture.size / 2), Is(kWhite));
    EXPECT_LT(picture.at({0, 0}).r, 0.5f);
}

// What comes over a vignette is drawn apart while the world is drawn, and the vignette goes under it once resolved.
TEST_F(RenderTest, WhatComesOverAVignetteKeepsItsColoursAndIsNotDarkened) {
    AddCamera(R"("clear": "color", "background": "#808080")").node().Add<Vignette>().intensity = 4;
    Node::Create("overlay").Add<ClippedOverlay>();
    Node::Create("overlay").Add<GlassOverlay>();
    // The second round must give the same colours, so nothing of the first frame may linger in
    // what is drawn apart.
    for (int frame = 0; frame < 2; ++frame) {
        const Picture picture = mRuntime->Capture();
        const IVec2 middle = picture.size / 2;
        // Half red over the 0.5 grey: 0.5 + 0.25 = 0.75 in red, 0.25 in the others. On the right
        // the light then adds 0.25 to the green.
        EXPECT_THAT(picture.at(middle + IVec2(-10, 0)), Is({0.75f, 0.25f, 0.25f, 1}));
        EXPECT_THAT(picture.at(middle + IVec2(10, 0)), Is({0.75f, 0.5f, 0.25f, 1}));
        // Just past the glass, which ends 20 from the middle, the grey is unchanged.
        EXPECT_THAT(picture.at(middle + IVec2(0, 30)), Is({0.5f, 0.5f, 0.5f, 1}));
        EXPECT_THAT(picture.at({10, 10}), Is(kGreen));
        // Beyond the overlay's clip at 50 the vignette does darken the grey, while the overlay's
        // own green, nearer the corner, stays bright.
        EXPECT_LT(picture.at({60, 10}).r, 0.3f);
    }
}

TEST_F(RenderTest, AFilesPictureReachesTheCardWithTheNextFrameAndLeavesMainMemoryUnlessKeptReadable) {
    const TemporaryFolder folder;
    Picture::Filled({4, 2}, {255, 0, 0, 255}).WritePng(folder.path() / "red.png");
    // Two names for the same bytes give two textures, only one of which is asked to stay readable.
    for (const char* name : {"Test/shown.png", "Test/kept.png"})
        AddResource(name, Files::Read(folder.path() / "red.png"));
    const auto shown = Resources::Load<Texture>("Test/shown");
    const auto kept = Resources::Load<Texture>("Test/kept");
    kept->keepReadable();
    const Camera& camera = AddCamera();
    // No renderer uses either texture yet; one frame is still enough to send them to the card and
    // empty the picture of the one not kept. keepReadable therefore has to come before it.
    mRuntime->Draw();
    EXPECT_TRUE(shown->picture().pixels.empty());
    // The size must outlive the pixels.
    EXPECT_EQ(shown->size(), IVec2(4, 2));
    EXPECT_THROW(shown->Sample({0.5f, 0.5f}), Error);
    EXPECT_THAT(kept->Sample({0.5f, 0.5f}), Is(kRed));
    AddSquare({0, 0, 5}, kWhite).ownMaterial().texture = shown;
    EXPECT_THAT(Seen(camera, {0, 0, 5}), Is(kRed));
}

TEST_F(RenderTest, ABrokenModelOrPictureNamesItsFile) {
    // The first 900 bytes of a good model, so it begins properly and breaks off. Both resources
    // share the name Test/torn, and each error must give the extension of the one that was asked
    // for.
    AddResource("Test/torn.glb", Resources::Read("Models/Hats/crown", ".glb").substr(0, 900));
    AddResource("Test/torn.png", "no picture");
    EXPECT_THAT([] { Templates::Instantiate("Test/torn"); }, ThrowsMessage<Error>(HasSubstr("Test/torn.glb")));
    EXPECT_THAT([] { Resources::Load<Texture>("Test/torn"); }, ThrowsMessage<Error>(HasSubstr("Test/torn.png")));
}

}  // namespace
}  // namespace rumble
