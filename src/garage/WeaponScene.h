#pragma once

#include "garage/GarageScene.h"

namespace rumble {

class ShopDataWeapon;

/// The garage of the weapons, which float over a pedestal. A swipe steps to the next.
class WeaponScene final : public GarageScene {
public:
    /// Switches to this garage, which opens on `selected`, or with null on the weapon selected for the race.
    static void Visit(ShopDataWeapon* selected);

    Page page() const override { return Page::WeaponScene; }

private:
    void OnCreate() override;
    ShopData& shownItem() const override;
    Node& CreatePreview() override;
    Node* upgradeEffectParent() const override { return &*ccupgradeEffectRoot; }
    void OnDragScreen(const PointerEvent& event) override;

    Child<Node> ccupgradeEffectRoot{this, "upgradeEffectRoot"};
    Child<Node> ccWeaponRoot{this, "WeaponRoot"};
    Child<Node> ccGunRoot{this, "GunRoot"};
};

}  // namespace rumble
