#pragma once

#include "engine/anim/Aiming.h"
#include "engine/scene/Child.h"

namespace rumble {

class Animator;
class MeshRenderer;
class Motorcycle;
class ShopDataWeapon;
class WeaponTrail;
struct HatTemplate;
struct SuitTemplate;
struct WeaponAttributeTemplate;
struct WeaponMotionTemplate;
struct WeaponTemplate;

/// The figure on a motorcycle, the player's and the computer's alike: its looks, its weapon, its
/// attack motions and its fall.
class Player final : public Component, public Aiming {
public:
    /// Which hand reaches for `ikTarget`.
    enum class IKType { none, leftHand, rightHand };

    /// Called at the moment of a blow or shot, with the shot's index in its burst.
    using AttackTrigger = std::function<void(int combo)>;

    static Player& Create(Node& parent);

    /// `level` counts from 1.
    void SetWeapon(const WeaponTemplate& row, int level);
    void SetWeapon(const ShopDataWeapon& item);
    void SetWeapon(const WeaponTemplate& row, const WeaponAttributeTemplate& attribute);
    /// Null until `SetWeapon`.
    const WeaponTemplate* weapon() const { return mWeapon; }
    const WeaponAttributeTemplate* weaponAttribute() const { return mWeaponAttribute; }
    bool bareHanded() const;
    /// Always false with bare hands.
    bool weaponVisiable() const;
    void setWeaponVisiable(bool visible);

    const HatTemplate* hat() const { return mHatTemplate; }
    /// Null takes the hat off.
    void setHat(const HatTemplate* row);
    const SuitTemplate* suit() const { return mSuitTemplate; }
    /// Null is refused.
    void setSuit(const SuitTemplate* row);
    /// Washes the suit in a colour, whose alpha is its strength.
    void setBodyTint(const Color& tint);
    /// The leader's crown, which turns on the rider's hat, or on his head when he has none.
    void setCrowned(bool crowned);
    MeshRenderer& crown() const;

    Node& spinePoint() const { return *mBip001Spine; }
    Node& hatMountPoint() const { return *mHatMountPoint; }
    Node& rockectMountPoint() const { return *mRocketMountPoint; }
    Animator& mainAnimator() const;

    /// From 0, upright, to 1, crouched.
    void setAniSpeedValue(float value);
    /// From -1, leaning left, to 1.
    void setAniTurnValue(float value);
    void setAniRunning(bool running);

    /// Armed, rested, and doing nothing but ride.
    bool CanAttack() const;
    void Attack(Motorcycle& target, AttackTrigger onAttackTrigger);
    void InterruptAttack(bool killAttackEffect);
    bool attacking() const { return mAttacking; }
    /// Where swings start from.
    Node& attackRefPoint() const { return *mAttackRefPoint; }
    /// World offsets to the limits of the weapon's reach.
    const std::vector<Vec3>& attackDetectDirections() const { return mAttackDetectDirections; }

    /// Flinches and loses the hat. `mirror` is for a hit from the right.
    void Hurt(bool mirror, const Vec3& velocity);
    /// Falls as a ragdoll, which ends this component.
    void ExcuteDeath(const Vec3& velocity);

    /// What the rider looks at, if anything.
    Ref<Node> ikTarget;
    IKType ikType = IKType::none;

    /// A burst has fired all its shots; passes the seconds until the next.
    Event<float> onGunAttackOver;
    /// Before each further shot of a burst: the shots fired, and those of the whole burst.
    Event<int, int> onGunAttack;

private:
    void OnCreate() override;
    void OnAim(Aim& aim) override;

    // PlayerAttacks.cpp
    void MountWeapon();
    void HoldWeapon(bool inRightHand);
    void ShowAttackEffect();
    bool targetIsRight() const;
    bool ResetAttackDirection();
    Routine Swing(AttackTrigger trigger);
    Routine Shoot(AttackTrigger trigger);
    void TakeAim();
    void ShowShot();
    void EndBurst(bool complete);
    /// Rests the crown on the hat's seat for it, or on the head's.
    void SeatCrown();

    Child<Animator> mAnimator{this};
    Child<Node> mBip001Spine{this, "Bip001 Spine"};
    Child<Node> mHatMountPoint{this, "Hat"};
    Child<Node> mCrownMountPoint{this, "Crown"};
    Child<Node> mRocketMountPoint{this, "weaponRocket"};
    Child<MeshRenderer> mBodyMeshRenderer{this, "SkinMesh"};
    Ref<MeshRenderer> mCrown;

    const HatTemplate* mHatTemplate = nullptr;
    const SuitTemplate* mSuitTemplate = nullptr;
    Ref<Node> mHat;

    const WeaponTemplate* mWeapon = nullptr;
    const WeaponAttributeTemplate* mWeaponAttribute = nullptr;
    Ref<Node> mWeaponObject;
    Ref<WeaponTrail> mWeaponTrail;
    Ref<Node> mWeaponFireEffectObject;
    Ref<Node> mAttackRefPoint;
    std::vector<Vec3> mAttackDetectDirections;

    bool mAttacking = false;
    Ref<Motorcycle> mAttackTarget;
    const WeaponMotionTemplate* mAttackMotion = nullptr;
    Ref<Node> mLastAttackEffect;
    double mLastAttackTime = -INFINITY;
};

}  // namespace rumble
