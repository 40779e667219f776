/*
 * Measures road segments by the box around their meshes, and swaps the shadow map kept in the
 * shader globals.
 */
#include "framework/scene/GameWorldUtils.h"

#include "engine/core/files/Resources.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace rumble::GameWorldUtils {

Vec3 CalcMapSegmentSize(Node& node) {
    Bounds all;
    for (const MeshRenderer* renderer : node.AllBelow<MeshRenderer>()) all.Enclose(renderer->bounds());
    return all.size();
}

int CalcMapSegmentLength(Node& node) {
    constexpr float kForgivenMetres = 0.1f;
    // The cast cuts off the fraction: 49.95 becomes 50.05 and gives 50, but 49.5 becomes 49.6 and
    // gives 49. A negative depth is raised to 0.
    return static_cast<int>(std::max(0.0f, CalcMapSegmentSize(node).z + kForgivenMetres));
}

void SetShadowMap(const std::shared_ptr<Texture>& texture, float width, float height, float offset) {
    using namespace ShaderGlobals;
    // Setting the same texture again must not unload it, since it stays installed.
    if (const auto before = GetTexture(kShadowMap); before && before != texture) Resources::Unload(before);
    SetTexture(kShadowMap, texture);
    SetFloat(kShadowMapWidth, width);
    SetFloat(kShadowMapHeight, height);
    SetFloat(kShadowMapOffset, offset);
}

void SetDefaultShadowMap() { SetShadowMap(Resources::Find<Texture>("DefaultShadowMap"), 1, 1, 0); }

}  // namespace rumble::GameWorldUtils
