/*
 * Manages the rider's looks, gaze and fall. Hat, suit and crown are set from table rows, and each
 * change of hat seats the crown anew. The animator takes pose values from the motorcycle and calls
 * back through OnAim, which reads the ikTarget and ikType set by the attack code. Hurt throws off
 * only the hat, while ExcuteDeath hands the whole figure over to physics and ends the component.
 */
#include "race/rider/Player.h"

#include "data/tables/items/HatTemplate.h"
#include "data/tables/items/SuitTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/files/Resources.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/util/VeskUtils.h"
#include "race/rider/RiderAnimation.h"
#include "race/rider/WeaponTrail.h"

namespace rumble {
namespace {

using namespace RiderAnimation;

constexpr float kCrouchLagSeconds = 0.15f;
constexpr float kCrownTurnSeconds = 2;
const Vec3 kFullTurn{0, 360, 0};
/// For a hit from the left.
const Vec3 kHatKick{2, 2, 4};
constexpr float kFlungKilograms = 10;
constexpr float kFlungDrag = 0.3f;
constexpr float kHalfWay = 0.5f;

template <std::derived_from<Collider> Shape>
void FlyOut(const Ref<Node>& thing, const Vec3& velocity) {
    if (!thing) return;
    // Detached first, so that the thing no longer moves with the rider while physics drives it.
    thing->setParent(nullptr);
    thing->Add<Shape>();
    auto& body = thing->Add<RigidBody>();
    body.setMass(kFlungKilograms);
    body.setDrag(kFlungDrag);
    body.setVelocity(velocity);
}

}  // namespace

Player& Player::Create(Node& parent) { return VeskUtils::Instantiate("Entities/Player/player", &parent).Add<Player>(); }

void Player::OnCreate() {
    // SetWeapon positions this node, so it has to exist before a weapon is given.
    mAttackRefPoint = Node::Create("__AttackRefPoint", &node());
    mCrown = VeskUtils::Instantiate("Entities/Information/crown", &hatMountPoint()).Get<MeshRenderer>();
    mCrown->setEnabled(false);
    SeatCrown();
}

Animator& Player::mainAnimator() const { return *mAnimator; }
MeshRenderer& Player::crown() const { return *mCrown; }

void Player::setAniSpeedValue(float value) {
    // The value is damped towards its goal over time, so a single call covers only part of the way
    // and callers repeat it in each frame.
    mAnimator->SetFloat(kSpeedValueID, value, kCrouchLagSeconds, Clock::delta());
}

void Player::setAniTurnValue(float value) { mAnimator->SetFloat(kTurnValueID, value); }
void Player::setAniRunning(bool running) { mAnimator->SetBool(kRunningID, running); }

void Player::setHat(const HatTemplate* row) {
    // The new row is stored even as it is compared, and choosing the present hat again, or none
    // twice, does nothing.
    if (std::exchange(mHatTemplate, row) == row) return;
    if (mHat) mHat->Destroy();
    mHat = row ? &VeskUtils::Instantiate(row->prefabPath, &hatMountPoint()) : nullptr;
    SeatCrown();
}

void Player::SeatCrown() {
    const Node* seat = mHat ? mHat->FindDescendant("crownSeat") : nullptr;
    // The crown hangs from the mount point and not from the hat, so it outlasts a hat that is
    // destroyed or flies off. The seat's world position therefore has to be converted into the
    // mount's space.
    mCrown->node().setLocalPosition(hatMountPoint().PointToLocal((seat ? *seat : *mCrownMountPoint).position()));
}

void Player::setSuit(const SuitTemplate* row) {
    if (!row) return Log::Error("角色套装不能为空!!!");
    mSuitTemplate = row;
    mBodyMeshRenderer->ownMaterial().texture = Resources::Load<Texture>(row->texPath);
}

void Player::setBodyTint(const Color& tint) { mBodyMeshRenderer->ownMaterial().tint = tint; }

void Player::setCrowned(bool crowned) {
    Node& crown = mCrown->node();
    // Without this, crowning a leader twice would leave two endless turns running on one node.
    Tween::KillAll(crown);
    mCrown->setEnabled(crowned);
    if (!crowned) return;
    crown.setLocalRotation(kUnrotated);
    // Each round adds another 360 degrees to the last, at a steady 180 degrees a second, so the
    // loop shows no jump.
    Tween::RotateLocal(crown, kFullTurn, kCrownTurnSeconds)
        .Relative()
        .With(Ease::linear)
        .Looping(Tween::kForever, Tween::Loop::incremental);
}

// With a hand to point, the body keeps to its clip and the head does all the looking.
void Player::OnAim(Aim& aim) {
    if (!ikTarget) return;
    const Vec3 target = ikTarget->position();
    if (ikType == IKType::none) {
        aim.look = {.position = target, .weight = 1, .body = kHalfWay, .head = kHalfWay};
        return;
    }
    aim.look = {.position = target, .weight = 1, .body = 0, .head = 1};
    (ikType == IKType::leftHand ? aim.leftHand : aim.rightHand) = {.position = target, .weight = kHalfWay};
}

void Player::Hurt(bool mirror, const Vec3& velocity) {
    // The mirror flips only the sideways part of the kick: with a velocity of (0, 0, 20), a hit
    // from the right sends the hat off at (-2, 2, 24). Emptying mHat here lets SeatCrown fall back
    // to the head.
    FlyOut<SphereCollider>(std::exchange(mHat, nullptr), velocity + kHatKick * Vec3(mirror ? -1 : 1, 1, 1));
    // Otherwise setHat with the same row would see no change and leave the rider bareheaded.
    mHatTemplate = nullptr;
    SeatCrown();
    mAnimator->SetBool(kAniMirrorID, mirror);
    mAnimator->Play(kHurt);
}

void Player::ExcuteDeath(const Vec3& velocity) {
    // Neither a blow under way nor one more pose may come between now and the end of the frame.
    InterruptAttack(true);
    mAnimator->setEnabled(false);
    // The limbs' bodies follow the animation until now; here they get colliders, come under
    // physics and start with one common velocity. The weapon and hat receive their bodies only
    // afterwards, so this loop does not touch them.
    for (RigidBody* limb : node().AllBelow<RigidBody>()) {
        limb->node().Get<Collider>().setEnabled(true);
        limb->setKinematic(false);
        limb->setVelocity(velocity);
    }
    FlyOut<BoxCollider>(mWeaponObject, velocity);
    FlyOut<SphereCollider>(mHat, velocity);
    if (mWeaponTrail) mWeaponTrail->node().Destroy();
    mAnimator->Destroy();
    Destroy();
}

}  // namespace rumble
