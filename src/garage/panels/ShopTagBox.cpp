#include "garage/panels/ShopTagBox.h"

#include "data/GameManager.h"
#include "data/shop/ShopDataMotorcycle.h"
#include "data/shop/ShopDataWeapon.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/UIAtlas.h"
#include "framework/ui/UiHooks.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

ShopTagBox& ShopTagBox::Create(Node& parent) {
    return VeskUtils::Instantiate("UI/Prefabs/ShopTagBox", &parent).Add<ShopTagBox>();
}

void ShopTagBox::OnCreate() { FillKeyedTexts(node()); }

void ShopTagBox::setShopData(const ShopData& item) {
    const auto* weapon = dynamic_cast<const ShopDataWeapon*>(&item);
    ccweaponTag->setActive(weapon != nullptr);
    weapon ? ShowWeapon(*weapon->templateRow())
           : ShowMotorcycle(*dynamic_cast<const ShopDataMotorcycle&>(item).templateRow());
}

void ShopTagBox::ShowWeapon(const WeaponTemplate& weapon) {
    cccapacityTag_Image->node().setActive(false);
    ccremoteTag_Image->node().setActive(weapon.type == WeaponType::gun);
    ccmultipleTag_Image->node().setActive(weapon.attackMultipleTargets);
}

void ShopTagBox::ShowMotorcycle(const MotorcycleTemplate& motorcycle) {
    cccapacityTag_Image->node().setActive(motorcycle.capacity != MotorCapacity::none);
    if (motorcycle.capacity == MotorCapacity::none) return;
    const bool fever = motorcycle.capacity == MotorCapacity::fever;
    cccapacityDes_Text->setText(GameManager::GetText(fever ? "@8005" : "@8004", motorcycle.capacityDuration));
    cccapacityIcon_Image->setSprite(UIAtlas::GetSprite(motorcycle.capacityIcon));
    cccapacityTag_Image->setColor((fever ? ccmultipleTag_Image : ccremoteTag_Image)->color());
}

}  // namespace rumble
