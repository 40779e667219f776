#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

#include <initializer_list>
#include <optional>
#include <span>

namespace rumble {

class Camera;
class Canvas;
class SkinnedMeshRenderer;
class Texture;

/// Everyday operations on nodes, the screen and colours.
namespace VeskUtils {

/// A copy of the template at `path`, placed relative to `parent` as the template says.
Node& Instantiate(std::string_view path, Node* parent = nullptr);
Node& Instantiate(std::string_view path, Node* parent, const Placement& local);

Node& AddChild(Node& child, Node* parent, const Placement& local = {});
Node& CreateGameObject(std::string name, Node* parent, const Placement& local = {});
inline Node& CreateTransform(std::string name, Node* parent) { return CreateGameObject(std::move(name), parent); }

// The lookups give null for nothing, also when `parent` is gone.

Node* FindGameObjectByName(const Ref<Node>& parent, std::string_view name);
Node* FindGameObjectByNameInAllChildren(const Ref<Node>& parent, std::string_view name);

template <class T>
T* FindComponent(const Ref<Node>& parent, std::string_view name) {
    const Node* holder = FindGameObjectByNameInAllChildren(parent, name);
    return holder ? holder->Find<T>() : nullptr;
}

/// The canvas on the active node "Canvas". Searches the scene, and throws when there is none.
Canvas& RootCanvas();
/// That canvas's node, under which panels and hints are created.
Node& RootCanvasNode();

// The margins of the safe area, as shares of the screen.

float safeAreaLeft();
float safeAreaRight();
float safeAreaBottom();
float safeAreaTop();

LayerMask NameToLayer(std::initializer_list<std::string_view> layerNames);
void SetAllRenderersLayer(Node& root, std::string_view layerName);

/// What a camera sees, as a texture of that size.
std::shared_ptr<Texture> Snapshoot(Camera& camera, int width, int height);

/// Moves the first skin below `newSkinObject` onto the bones of the same names, and destroys the rest.
SkinnedMeshRenderer& Skin2Skeleton(Node& newSkinObject, std::span<Node* const> targetBones);

/// Hue in degrees, or -1 for black; saturation and value from 0 to 1.
struct HSV {
    float h = 0;
    float s = 0;
    float v = 0;
};
HSV RGB2HSV(const Color& rgb);
Color HSV2RGB(float h, float s, float v, float alpha);

std::vector<Vec2> V3sToV2s(std::span<const Vec3> points);
std::vector<Vec3> V2sToV3s(std::span<const Vec2> points);

/// A file of the shipped folder "StreamingAssets"; nothing when it is empty or cannot be read.
std::optional<std::string> ReadStreamingAssets(std::string_view path);

}  // namespace VeskUtils
}  // namespace rumble
