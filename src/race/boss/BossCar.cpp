/*
 * Animates the boss car and throws its grenades. Each frame the base class moves the node first;
 * the body then sways by the resulting velocity, the wheels take over the body's yaw, and the
 * cannon turns to the target. Fire throws along the cannon, so it uses the aim of the latest
 * frame.
 */
#include "race/boss/BossCar.h"

#include "data/GameManager.h"
#include "data/tables/levels/BossAttributeTemplate.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/RigidBody.h"
#include "framework/sound/SampleSound2D.h"
#include "race/boss/Grenade.h"

namespace rumble {
namespace {

constexpr float kRumbleRadiansPerSecond = 16;
/// Degrees for each metre a second: of pitch by the forward speed, of yaw and lean by the sideways speed.
constexpr float kRumbleGain = 0.1f;
constexpr float kYawGain = 2;
constexpr float kLeanGain = -1;
constexpr float kSwayRate = 8;
/// Slower than true, which would strobe.
constexpr float kWheelDegreesPerMetre = 25;

constexpr float kMuzzleMetres = 1.8f;
constexpr float kFlashSeconds = 1;
constexpr float kGrenadeSeconds = 5;
constexpr float kGrenadeImpulse = 32;

}  // namespace

void BossCar::Init() {
    Boss::Init();
    mFollowNode = Node::Create("__BossCar__FollowNode");
    mWheelRoot = node().DirectChild("wheel");
}

void BossCar::OnFrame() {
    Boss::OnFrame();
    mFollowNode->setPosition({0, 0, node().position().z});
    // The base call may just have killed the boss, and then there is nothing left to animate.
    if (!target || HP() == 0) return;
    Sway();
    RollWheels();
    cannon().LookAt(target->position());
}

void BossCar::Sway() {
    const auto rumble = static_cast<float>(std::sin(kRumbleRadiansPerSecond * Clock::time()));
    // At 40 m/s forward the pitch shakes by up to 4 degrees; 5 m/s sideways gives 10 degrees of
    // yaw and -5 of lean.
    const Vec3 angles{rumble * velocity().z * kRumbleGain, velocity().x * kYawGain, velocity().x * kLeanGain};
    body().setLocalRotation(Slerp(body().localRotation(), FromEuler(angles), Clock::delta() * kSwayRate));
}

void BossCar::RollWheels() {
    // The wheels copy only the yaw, so they steer with the body but don't pitch or lean with it.
    mWheelRoot->setLocalEuler({0, body().localEuler().y, 0});
    const Quat roll = AboutAxis(kRight, velocity().z * Clock::delta() * kWheelDegreesPerMetre);
    // Multiplied on the right, the roll turns each wheel about its own axis. Normalizing stops
    // rounding errors from piling up over the frames.
    for (Node& wheel : mWheelRoot->children()) wheel.setLocalRotation(glm::normalize(wheel.localRotation() * roll));
}

void BossCar::Fire(float) {
    SampleSound2D::PlayEffect("1028");
    PlayAtMuzzle("weapon11", kFlashSeconds, kMuzzleMetres);

    Node& grenade = GameManager::PlayITOEffect("grenade", nullptr, kGrenadeSeconds);
    grenade.setPosition(cannon().position() + cannon().forward() * kMuzzleMetres);
    grenade.Add<Grenade>(*this, attribute().ATK);
    GameManager::TranslateEffectSimulationWorldToCustom(grenade, *mFollowNode);
    auto& body = grenade.Add<RigidBody>();
    // It starts with the boss's forward speed, so the impulse towards the target acts relative to
    // the moving car.
    body.setVelocity({0, 0, velocity().z});
    body.AddImpulse(cannon().forward() * kGrenadeImpulse);
}

}  // namespace rumble
