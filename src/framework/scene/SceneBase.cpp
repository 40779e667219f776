/*
 * Resets the global state that a scene would otherwise inherit from the one before: clock scale,
 * horizon curve, music and shadow map.
 */
#include "framework/scene/SceneBase.h"

#include "engine/core/Input.h"
#include "engine/core/time/Clock.h"
#include "engine/render/ShaderGlobals.h"
#include "framework/scene/GameWorldUtils.h"
#include "framework/scene/LoadingScene.h"
#include "framework/sound/SampleSound2D.h"

namespace rumble {
namespace {

constexpr float kRaceHorizonCurve = -14;
constexpr std::string_view kHomeMusic = "2001";
constexpr float kMusicFadeSeconds = 1;

}  // namespace

void SceneBase::OnCreate() {
    // A scene left while paused or slowed would pass its scale on to this one.
    Clock::setScale(1);
    // The curve is a shader global, so pages other than the race must set it back to 0.
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveY, page() == Page::GameScene ? kRaceHorizonCurve : 0);
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveX, 0);
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveZ, 0);
    SampleSound2D::PlayBackground(kHomeMusic, kMusicFadeSeconds, kMusicFadeSeconds);
    GameWorldUtils::SetDefaultShadowMap();
}

bool SceneBase::backKeyReleased() { return Input::current().backReleased && !LoadingScene::Loading(); }

}  // namespace rumble
