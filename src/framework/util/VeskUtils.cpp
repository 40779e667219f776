/*
 * Wraps engine calls for nodes, the screen, colours and shipped files, and keeps no state of its
 * own. AddChild is the step that applies a given placement, for new nodes and template copies
 * alike. The four margins derive from one conversion into shares of the screen, and both colour
 * conversions count hue in sectors of 60 degrees.
 */
#include "framework/util/VeskUtils.h"

#include "engine/core/Error.h"
#include "engine/core/Input.h"
#include "engine/core/files/Files.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/Snapshot.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace rumble::VeskUtils {
namespace {

constexpr float kDegreesPerHueSector = 60;

/// Left, bottom, width and height, as shares of the screen.
Vec4 SafeShares() { return Screen::safeArea() / Vec4(Screen::size(), Screen::size()); }

}  // namespace

Node& Instantiate(std::string_view path, Node* parent) { return Templates::Instantiate(path, parent); }

Node& Instantiate(std::string_view path, Node* parent, const Placement& local) {
    return AddChild(Instantiate(path), parent, local);
}

Node& AddChild(Node& child, Node* parent, const Placement& local) {
    child.setParent(parent, local);
    return child;
}

Node& CreateGameObject(std::string name, Node* parent, const Placement& local) {
    // The node already gets its parent on creation; AddChild sets it again in order to apply the
    // placement.
    return AddChild(Node::Create(std::move(name), parent), parent, local);
}

Node* FindGameObjectByName(const Ref<Node>& parent, std::string_view name) {
    return parent ? parent->FindChild(name) : nullptr;
}

Node* FindGameObjectByNameInAllChildren(const Ref<Node>& parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

Canvas& RootCanvas() { return RootCanvasNode().Get<Canvas>(); }

Node& RootCanvasNode() {
    Node* canvas = World::FindActive("Canvas");
    if (!canvas) throw Error("the scene has no active \"Canvas\"");
    return *canvas;
}

float safeAreaLeft() { return SafeShares().x; }
float safeAreaBottom() { return SafeShares().y; }
float safeAreaRight() { return 1 - safeAreaLeft() - SafeShares().z; }
// On a screen 2000 high, a safe area that starts at 100 and is 1800 high gives 1 - 0.05 - 0.9, a
// top margin of 0.05.
float safeAreaTop() { return 1 - safeAreaBottom() - SafeShares().w; }

LayerMask NameToLayer(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask = 0;
    // Each name adds its layer's bits, so an empty list gives the mask 0.
    for (const std::string_view name : layerNames) mask |= Layers::MaskOf(Layers::Find(name));
    return mask;
}

void SetAllRenderersLayer(Node& root, std::string_view layerName) {
    for (Renderer* renderer : root.AllBelow<Renderer>()) renderer->node().setLayer(Layers::Named(layerName));
}

std::shared_ptr<Texture> Snapshoot(Camera& camera, int width, int height) {
    return std::make_shared<Texture>(Snapshot::Take(camera, {width, height}));
}

SkinnedMeshRenderer& Skin2Skeleton(Node& newSkinObject, std::span<Node* const> targetBones) {
    auto* skin = newSkinObject.FindBelow<SkinnedMeshRenderer>();
    if (!skin) throw Error("{} holds no skin", newSkinObject.path());
    // The skin moves up beside `newSkinObject` first; left below it, it would be destroyed along
    // with it.
    skin->node().setParent(newSkinObject.parent());
    // The renderers below it go along, and would lose their bones too.
    for (auto* each : skin->node().AllBelow<SkinnedMeshRenderer>(Node::Among::all)) each->Rebind(targetBones);
    // When the skin sits on `newSkinObject` itself, that node is the result and has to stay.
    if (&skin->node() != &newSkinObject) newSkinObject.Destroy();
    return *skin;
}

HSV RGB2HSV(const Color& rgb) {
    constexpr float kGreySpread = 0.001f;
    const float value = std::max({rgb.r, rgb.g, rgb.b});
    // Black has no hue, and its saturation would divide by zero.
    if (value == 0) return {-1, 0, 0};
    const float spread = value - std::min({rgb.r, rgb.g, rgb.b});
    // For a near grey the hue would hang on tiny differences, and for an exact grey the divisions
    // below would be by zero.
    if (spread <= kGreySpread) return {0, spread / value, value};
    // The largest channel picks the base sector: 0 for red, 2 for green, 4 for blue. The other two
    // shift it by up to one sector either way.
    const float sector = value == rgb.r   ? (rgb.g - rgb.b) / spread
                         : value == rgb.g ? 2 + (rgb.b - rgb.r) / spread
                                          : 4 + (rgb.r - rgb.g) / spread;
    // Red 1, green 0 and blue 0.5 give sector -0.5, which wraps to 5.5 and so to 330 degrees.
    return {(sector < 0 ? sector + 6 : sector) * kDegreesPerHueSector, spread / value, value};
}

Color HSV2RGB(float h, float s, float v, float alpha) {
    // 360 folds back to 0. The -1 that RGB2HSV gives for black counts as 1 degree, which doesn't
    // show, as the value is 0.
    const float sector = std::fmod(std::abs(h), 360.0f) / kDegreesPerHueSector;
    // Each channel is a trapezoid over the hue, two sectors apart from the next.
    const Vec3 pure = glm::clamp(glm::abs(glm::mod(sector + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    // Saturation 0 gives white and 1 the pure hue; the value then darkens the result.
    return {Lerp(kOne, pure, s) * Clamp01(v), alpha};
}

// Building a Vec2 from a Vec3 drops z, so the range constructor does the whole conversion.
std::vector<Vec2> V3sToV2s(std::span<const Vec3> points) { return {points.begin(), points.end()}; }

std::vector<Vec3> V2sToV3s(std::span<const Vec2> points) {
    std::vector<Vec3> flat;
    for (const Vec2& point : points) flat.emplace_back(point, 0);
    return flat;
}

std::optional<std::string> ReadStreamingAssets(std::string_view path) {
    // Only an Error counts as unreadable; other exceptions reach the caller.
    try {
        std::string text = Files::Read(Files::Below(Files::dataFolder() / "StreamingAssets", path));
        return text.empty() ? std::nullopt : std::optional(std::move(text));
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace rumble::VeskUtils
