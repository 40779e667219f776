/*
 * Moves the race camera between its views, shakes it, and drives the vignette and the visibility
 * of the riders' signs. The views share Glide, which replaces the glide in progress, so the latest
 * request wins. Shakes run on a separate node, ccShakeCamera, so a change of view does not cut
 * them off. Bullet time and the vignette run on real time, which keeps them at full speed while
 * the game clock is slowed.
 */
#include "app/game_scene/GameScene.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/Vignette.h"
#include "engine/tween/Tween.h"
#include "framework/platform/VeskApplication.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kViewChangeSeconds = 0.6f;
constexpr float kFarViewSeconds = 1;
constexpr float kBossViewPitch = -12;
constexpr float kBulletTimePitch = -8;

/// A shake's seconds, and its metres too.
constexpr float kMediumShake = 0.3f;
constexpr float kHeavyShake = 0.6f;
constexpr int kShakeVibrato = 32;
constexpr float kShakeRandomDegrees = 90;

constexpr float kVignetteIntensity = 4;
constexpr float kVignetteBlur = 0.5f;
constexpr float kVignetteBlurSpread = 3;
constexpr float kVignetteAberration = 8;

std::array<Tween, 2> Glide(Node& camera, const Vec3& position, const Vec3& degrees, float seconds) {
    // Two glides at once would pull the same node to different places, so the old one goes first.
    // The new one starts from wherever the camera is.
    Tween::KillAll(camera);
    return {Tween::MoveLocal(camera, position, seconds).With(Ease::inOutSine),
            Tween::RotateLocal(camera, degrees, seconds).With(Ease::inOutSine)};
}

void SetStrength(Vignette& vignette, float strength) {
    vignette.intensity = kVignetteIntensity * strength;
    vignette.blurSpread = kVignetteBlurSpread * strength;
    vignette.chromaticAberration = kVignetteAberration * strength;
}

}  // namespace

void GameScene::SetCameraNearView() {
    Glide(*ccMainCamera, mNearView.position, ToEuler(mNearView.rotation), kViewChangeSeconds);
}

void GameScene::SetCameraFarView() {
    // The local position returns to zero in each level; only the pitch depends on the type, with
    // -12 degrees for a boss and 0 for the rest.
    Glide(*ccMainCamera, kZero, {mCurrentLevel->type == LevelType::boss ? kBossViewPitch : 0, 0, 0}, kFarViewSeconds);
}

void GameScene::SetCameraBulletTime(bool enabled) {
    for (const Tween& tween : Glide(*ccMainCamera, kZero, {enabled ? kBulletTimePitch : 0, 0, 0}, kViewChangeSeconds))
        tween.OnRealTime();
}

void GameScene::ShowRiderSigns(bool shown) {
    auto& camera = ccMainCamera->Get<Camera>();
    const LayerMask signs = VeskUtils::NameToLayer({"Sign"});
    // Only the sign bit changes. With layers 0111 and signs 0100, hiding gives 0011 and showing
    // gives 0111 again.
    camera.setLayers(shown ? camera.layers() | signs : camera.layers() & ~signs);
}

void GameScene::ShakeCamera(TapticImpactType kind) {
    VeskApplication::Instance().TapticImpact(kind);
    // A light impact is felt but does not move the camera.
    if (kind == TapticImpactType::Light) return;
    const float size = kind == TapticImpactType::Heavy ? kHeavyShake : kMediumShake;
    // Finishing the old shake brings the node to its end state, so the new one does not start from
    // a displaced position.
    Tween::CompleteAll(*ccShakeCamera);
    Tween::Shake(*ccShakeCamera, size, size, kShakeVibrato, kShakeRandomDegrees).With(Ease::outElastic);
}

void GameScene::SetVignettingEnabled(bool enabled, float duration) {
    Vignette& vignette = *ccMainCamera_Vignette;
    Tween::KillAll(vignette);
    // Switched on for a fade-out too, since the effect has to stay drawn until the strength
    // reaches 0; the last step then switches it off.
    vignette.setEnabled(true);
    vignette.blur = kVignetteBlur;
    if (enabled) SetStrength(vignette, 0);
    // The strength is read back from the intensity, so a fade-out begins at the present state. An
    // intensity of 2 gives 2 / 4 = 0.5, which goes with a blur spread of 1.5 and an aberration of
    // 4.
    const auto strength = [&vignette] { return vignette.intensity / kVignetteIntensity; };
    const auto setStrength = [&vignette](float value) { SetStrength(vignette, value); };
    Tween::Value(&vignette, strength, setStrength, enabled ? 1.0f : 0.0f, duration)
        .With(Ease::linear)
        .OnRealTime()
        .Then([&vignette, enabled] { vignette.setEnabled(enabled); });
}

}  // namespace rumble
