#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Animator;
class Motorcycle;
class ShopDataWeapon;
struct HatTemplate;
struct SuitTemplate;
struct WeaponAttributeTemplate;
struct WeaponTemplate;

/// The figure on a motorcycle, the player's and the computer's alike: its looks, its weapon, its
/// attack motions and its fall.
class Player final : public Component {
public:
    /// Which hand reaches for `ikTarget`.
    enum class IKType { none, leftHand, rightHand };

    static Player& Create(Node& parent);

    /// `level` counts from 1.
    void SetWeapon(const WeaponTemplate& row, int level);
    void SetWeapon(const ShopDataWeapon& item);
    void SetWeapon(const WeaponTemplate& row, const WeaponAttributeTemplate& attribute);
    /// Null until `SetWeapon`.
    const WeaponTemplate* weapon() const { return mWeapon; }
    const WeaponAttributeTemplate* weaponAttribute() const { return mWeaponAttribute; }
    /// Always false with bare hands.
    bool weaponVisiable() const;
    void setWeaponVisiable(bool visible);

    const HatTemplate* hat() const { return mHatTemplate; }
    /// Null takes the hat off.
    void setHat(const HatTemplate* row);
    const SuitTemplate* suit() const { return mSuitTemplate; }
    /// Null is refused.
    void setSuit(const SuitTemplate* row);

    Node& spinePoint() const;
    Node& hatMountPoint() const;
    Node& rockectMountPoint() const;
    Animator& mainAnimator() const;

    /// What the rider looks at, if anything.
    Ref<Node> ikTarget;
    IKType ikType = IKType::none;

    /// A burst has fired all its shots; passes the seconds until the next.
    Event<float> onGunAttackOver;
    /// Before each further shot of a burst: the shots fired, and those of the whole burst.
    Event<int, int> onGunAttack;

private:
    const WeaponTemplate* mWeapon = nullptr;
    const WeaponAttributeTemplate* mWeaponAttribute = nullptr;
    const HatTemplate* mHatTemplate = nullptr;
    const SuitTemplate* mSuitTemplate = nullptr;
};

}  // namespace rumble
