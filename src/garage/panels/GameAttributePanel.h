#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class CustomButton;
class Rect;
class ShopData;
class ShopDataMotorcycle;
class ShopDataWeapon;

/// The home page's two upgrade buttons, for the weapon and the motorcycle of the next race.
/// They fill the lowest 190 units of their parent.
class GameAttributePanel final : public Component {
public:
    /// Exactly one of the two items is given.
    using LevelUpgrade = Event<ShopDataWeapon*, ShopDataMotorcycle*>;
    using RecommendWeapon = Event<ShopDataWeapon&>;
    using RecommendMotor = Event<ShopDataMotorcycle&>;

    /// Give the new panel its items at once.
    static GameAttributePanel& Create(Node& parent, LevelUpgrade::Handler onLevelUpgradeCallback,
                                      RecommendWeapon::Handler onRecommendWeaponCallback,
                                      RecommendMotor::Handler onRecommendMotorCallback);

    /// An item on trial cannot be upgraded.
    void SetData(ShopDataWeapon& weapon, bool isWeaponTrial, ShopDataMotorcycle& motor, bool isMotorTrial);
    /// Redraws both buttons; a change of the coin balance alone does not.
    void ResetButtons();

    LevelUpgrade onLevelUpgrade;
    /// Raised with the item to offer next, by a press on one that is at its top level.
    RecommendWeapon onRecommendWeapon;
    RecommendMotor onRecommendMotor;

private:
    void OnCreate() override;
    void OnClickUpgradeWeapon();
    void OnClickUpgradeMotor();
    void Upgrade(ShopDataWeapon* sdw, ShopDataMotorcycle* sdm);
    void EndTutorial();

    Child<Rect> ccGameAttributePanel_Rect{this};
    Child<CustomButton> ccweapon_CustomButton{this, "weapon"};
    Child<CustomButton> ccmotor_CustomButton{this, "motor"};

    ShopDataWeapon* mShopDataWeapon = nullptr;
    ShopDataMotorcycle* mShopDataMotorcycle = nullptr;
    bool mIsWeaponTrial = false;
    bool mIsMotorTrial = false;
    Ref<Node> mUpgradeFingerHint;
};

}  // namespace rumble
