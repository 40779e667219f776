#include "meta/ActivityExchangePanel.h"

#include "data/GameManager.h"
#include "data/shop/ShopManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UIAtlas.h"
#include "framework/util/VeskUtils.h"
#include "garage/panels/ShopTagBox.h"

namespace rumble {
namespace {

const Color kUnaffordableColor{0, 0, 0, 1};

const ActivityExchangeTemplate& offers() { return *GameManager::config().activityExchange; }

void SetAffordable(CustomButton& button, bool affordable) {
    button.setEnabled(affordable);
    button.node().Get<Image>().setColor(affordable ? kWhite : kUnaffordableColor);
}

}  // namespace

void ActivityExchangePanel::Create(Node& parent, Callback closeCallback, Callback weaponChanged) {
    auto& panel = VeskUtils::Instantiate("UI/Prefabs/ActivityExchangePanel", &parent).Add<ActivityExchangePanel>();
    panel.onClose.Add(std::move(closeCallback));
    panel.onWeaponChanged.Add(std::move(weaponChanged));
}

void ActivityExchangePanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    mShopDataWeapon = ShopManager::Instance().weaponDic().at(offers().weapon->key);
    ShowOffers();
    ccclose_CustomButton->onClick.Add(this, &ActivityExchangePanel::Close);
    ccweaponExchange_CustomButton->onClick.Add(this, &ActivityExchangePanel::OnClickExchangeWeapon);
    ccgemExchange_CustomButton->onClick.Add(this, &ActivityExchangePanel::OnClickExchangeGem);
    cccoinExchange_CustomButton->onClick.Add(this, &ActivityExchangePanel::OnClickExchangeCoin);
    RefreshExchangeState(GameManager::flag());
    GameManager::onFlagChanged().Add(this, &ActivityExchangePanel::RefreshExchangeState);
}

void ActivityExchangePanel::ShowOffers() {
    const std::pair<std::string_view, int> amounts[] = {{"coinCount", offers().coinReward},
                                                        {"gemCount", offers().gemReward},
                                                        {"weaponFlagPrice", offers().weaponPrice},
                                                        {"coinFlagPrice", offers().coinPrice},
                                                        {"gemFlagPrice", offers().gemPrice}};
    for (const auto& [name, amount] : amounts) node().Descendant(name).Get<Text>().setText(GameManager::KM(amount));
    node().Descendant("timelimit").Get<Text>().setText(GameManager::GetTimeLimitDescription());
    node().Descendant("weaponIcon").Get<Image>().setSprite(UIAtlas::GetSprite(mShopDataWeapon->icon()));
    ShopTagBox::Create(node().Descendant("ShopTagNode")).setShopData(*mShopDataWeapon);
}

void ActivityExchangePanel::RefreshExchangeState(int flagCount) {
    ccweaponGetted->setActive(mShopDataWeapon->getted());
    ccweaponExchange_CustomButton->node().setActive(!mShopDataWeapon->getted());
    SetAffordable(*ccweaponExchange_CustomButton, flagCount >= offers().weaponPrice);
    SetAffordable(*cccoinExchange_CustomButton, flagCount >= offers().coinPrice);
    SetAffordable(*ccgemExchange_CustomButton, flagCount >= offers().gemPrice);
}

void ActivityExchangePanel::OnClickExchangeCoin() {
    GameManager::ReduceFlag(offers().coinPrice, "activity-coin");
    GameManager::AddCoin(offers().coinReward, "activity-coin");
    GameManager::FlyCoinFrom(*cccoinIcon);
}

void ActivityExchangePanel::OnClickExchangeGem() {
    GameManager::ReduceFlag(offers().gemPrice, "activity-gem");
    GameManager::AddGem(offers().gemReward, "activity-gem");
    GameManager::FlyGemFrom(*ccgemIcon);
}

void ActivityExchangePanel::OnClickExchangeWeapon() {
    mShopDataWeapon->Get("activity");
    ShopManager::Instance().setSelectedWeapon(*mShopDataWeapon);
    GameManager::ReduceFlag(offers().weaponPrice, "activity-weapon");
    onWeaponChanged();
}

}  // namespace rumble
