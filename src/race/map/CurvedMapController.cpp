/*
 * Samples the curve texture on each frame at the node's z and passes the result to the shaders as
 * two global values.
 */
#include "race/map/CurvedMapController.h"

#include "engine/core/files/Resources.h"
#include "engine/render/ShaderGlobals.h"

namespace rumble {

void CurvedMapController::Append(Node& node, std::string_view curvedMap, float mapLength) {
    if (auto texture = Resources::Find<Texture>(curvedMap)) {
        node.Add<CurvedMapController>().Init(std::move(texture), mapLength);
    }
}

void CurvedMapController::Init(std::shared_ptr<Texture> texture, float mapLength) {
    mCurvedMapTex = std::move(texture);
    mCurvedMapTex->keepReadable();
    // A length below 1 counts as 1, which rules out a division by zero.
    mSampleFactor = 1 / std::max(1.0f, mapLength);
}

void CurvedMapController::OnFrame() {
    constexpr float kMiddleColumn = 0.5f;
    constexpr float kStraightGrey = 0.5f;
    // A red of 0.75 bends by 0.25, one of 0.25 by -0.25.
    const Color bend = mCurvedMapTex->Sample({kMiddleColumn, node().position().z * mSampleFactor}) - kStraightGrey;
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveX, bend.r);
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveZ, bend.g);
}

}  // namespace rumble
