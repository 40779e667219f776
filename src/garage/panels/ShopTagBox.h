#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Image;
class ShopData;
class Text;
struct MotorcycleTemplate;
struct WeaponTemplate;

/// Names an item's features: a weapon's range and sweep, or a motorcycle's ability.
/// The tags stand in a centred row of at most 540 by 56.
class ShopTagBox final : public Component {
public:
    static ShopTagBox& Create(Node& parent);

    void setShopData(const ShopData& item);

private:
    void OnCreate() override;
    void ShowWeapon(const WeaponTemplate& weapon);
    void ShowMotorcycle(const MotorcycleTemplate& motorcycle);

    Child<Node> ccweaponTag{this, "weaponTag"};
    Child<Image> ccremoteTag_Image{this, "remoteTag"};
    Child<Image> ccmultipleTag_Image{this, "multipleTag"};
    Child<Image> cccapacityTag_Image{this, "capacityTag"};
    Child<Text> cccapacityDes_Text{this, "capacityDes"};
    Child<Image> cccapacityIcon_Image{this, "capacityIcon"};
};

}  // namespace rumble
