/*
 * Runs the home page's two upgrade buttons. `SetData` stores both items with their trial flags and
 * redraws; a press then upgrades its item for coins or an advert, or asks for a recommendation
 * when the item is at its top level. Both ways of paying end in the same announcement, which tells
 * the listeners before it redraws. `SetData` has to come before any redraw or press, because the
 * item pointers start as null.
 */
#include "garage/panels/GameAttributePanel.h"

#include "data/GameManager.h"
#include "data/shop/ShopManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Tips.h"
#include "framework/ui/UIAtlas.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kRiseFromY = -300;
constexpr float kRiseSeconds = 0.6f;
/// Where the level stands while the upgrade's marker is beside it.
constexpr float kLevelAsideX = -100;
constexpr float kLevelSlideSeconds = 0.3f;

eAdsTag UpgradePlacement(const ShopData& item) {
    return item.type() == ItemType::weapon ? eAdsTag::reward_home_weapon_upgrade : eAdsTag::reward_home_motor_upgrade;
}

// An upgradable item shows its level and slides it to x = -100, beside the "levelup" marker. Any
// other item shows a fixed text at x = 0. Tweens are killed first, so a redraw in mid-slide starts
// afresh towards the new place.
void ShowLevel(Node& button, const ShopData& item, bool upgradable) {
    auto& level = button.Descendant("name").Get<Text>();
    level.setText(upgradable ? GameManager::GetText("@2014", item.level()) : GameManager::GetText("@2013"));
    button.Descendant("levelup").setActive(upgradable);
    Tween::KillAll(level.node());
    level.rect()
        .MoveAnchored(Tween::Axis::x, upgradable ? kLevelAsideX : 0, kLevelSlideSeconds)
        .With(Ease::outBack)
        .OnRealTime();
}

// An item on trial or at its top level shows a reason in "desc" and no way to pay. Any other shows
// exactly one of "coin" and "ads". At a cost of 500, a balance of 500 shows the coins and 499 the
// advert.
void ResetButtonState(CustomButton& button, const ShopData& item, bool isTrial) {
    Node& node = button.node();
    const bool upgradable = !isTrial && !item.isMaxLevel();
    const bool affordable = GameManager::coin() >= item.upgradeCoinCost();
    ShowLevel(node, item, upgradable);
    node.Descendant("icon").Get<Image>().setSprite(UIAtlas::GetSprite(item.icon()));
    node.Descendant("price").Get<Text>().setText(GameManager::KM(item.upgradeCoinCost()));
    node.Descendant("desc").Get<Text>().setText(upgradable ? "" : GameManager::GetText(isTrial ? "@2020" : "@2015"));
    node.DirectChild("coin").setActive(upgradable && affordable);
    node.DirectChild("ads").setActive(upgradable && !affordable);
    // The placement depends on the kind of item, and is needed only while the button stands for an
    // advert.
    if (upgradable && !affordable) button.SetAdsTag(UpgradePlacement(item));
}

// Null means that there is nothing to recommend; the player then gets a tip and no event is
// raised.
template <class Item>
void Recommend(Item* next, const Event<Item&>& onRecommend) {
    next ? onRecommend(*next) : Tips::Show(GameManager::GetText("@2021"));
}

}  // namespace

GameAttributePanel& GameAttributePanel::Create(Node& parent, LevelUpgrade::Handler onLevelUpgradeCallback,
                                               RecommendWeapon::Handler onRecommendWeaponCallback,
                                               RecommendMotor::Handler onRecommendMotorCallback) {
    auto& panel = VeskUtils::Instantiate("UI/Prefabs/GameAttributePanel", &parent).Add<GameAttributePanel>();
    panel.onLevelUpgrade.Add(std::move(onLevelUpgradeCallback));
    panel.onRecommendWeapon.Add(std::move(onRecommendWeaponCallback));
    panel.onRecommendMotor.Add(std::move(onRecommendMotorCallback));
    return panel;
}

void GameAttributePanel::OnCreate() {
    FillKeyedTexts(node());
    // Starts 300 units below its resting place and bounces up to 0.
    ccGameAttributePanel_Rect->setAnchoredPosition({0, kRiseFromY});
    ccGameAttributePanel_Rect->MoveAnchored(Tween::Axis::y, 0, kRiseSeconds).With(Ease::outBounce);
    ccweapon_CustomButton->onClick.Add(this, &GameAttributePanel::OnClickUpgradeWeapon);
    ccmotor_CustomButton->onClick.Add(this, &GameAttributePanel::OnClickUpgradeMotor);
    // The hint points at the weapon, but an upgrade of either item ends it, so it is kept for
    // `EndTutorial`.
    if (GameManager::guideFirstUpgrade())
        mUpgradeFingerHint = GameManager::ShowFingerHint(ccweapon_CustomButton->node());
}

void GameAttributePanel::SetData(ShopDataWeapon& weapon, bool isWeaponTrial, ShopDataMotorcycle& motor,
                                 bool isMotorTrial) {
    mShopDataWeapon = &weapon;
    mIsWeaponTrial = isWeaponTrial;
    mShopDataMotorcycle = &motor;
    mIsMotorTrial = isMotorTrial;
    ResetButtons();
}

void GameAttributePanel::ResetButtons() {
    ResetButtonState(*ccweapon_CustomButton, *mShopDataWeapon, mIsWeaponTrial);
    ResetButtonState(*ccmotor_CustomButton, *mShopDataMotorcycle, mIsMotorTrial);
}

// A trial is checked first, so an item on trial is neither upgraded nor answered with a
// recommendation, even at its top level.
void GameAttributePanel::OnClickUpgradeWeapon() {
    if (mIsWeaponTrial) return;
    if (!mShopDataWeapon->isMaxLevel()) return Upgrade(mShopDataWeapon, nullptr);
    Recommend(ShopManager::Instance().recommendWeapon(), onRecommendWeapon);
}

void GameAttributePanel::OnClickUpgradeMotor() {
    if (mIsMotorTrial) return;
    if (!mShopDataMotorcycle->isMaxLevel()) return Upgrade(nullptr, mShopDataMotorcycle);
    Recommend(ShopManager::Instance().recommendMotor(), onRecommendMotor);
}

// One argument is the item and the other is null. Both are passed on to the listeners, who tell
// the kind of item by which one is set.
void GameAttributePanel::Upgrade(ShopDataWeapon* sdw, ShopDataMotorcycle* sdm) {
    // The guide ends with the press, before it is known whether an advert will be watched to its
    // end.
    EndTutorial();
    ShopData& item = sdw ? static_cast<ShopData&>(*sdw) : *sdm;
    auto announce = WhileAlive([this, sdw, sdm] {
        onLevelUpgrade(sdw, sdm);
        ResetButtons();
    });
    // Read before the upgrade, as the item may quote another price at its next level. The sum
    // taken is thus the one that was compared with the balance.
    const int cost = item.upgradeCoinCost();
    if (GameManager::coin() < cost) {
        // The answer comes later. It holds the item that was pressed, so a `SetData` in between
        // does not turn the reward to another one. An advert that is not earned changes nothing.
        return GameManager::PlayRewardsVideoAds(UpgradePlacement(item), [&item, announce](bool earned) mutable {
            if (!earned) return;
            item.Upgrade("homepage");
            announce();
        });
    }
    item.Upgrade("homepage");
    GameManager::ReduceCoin(cost, Format("home_{0}_upgrade", EnumName(item.type())));
    announce();
}

void GameAttributePanel::EndTutorial() {
    if (!mUpgradeFingerHint) return;
    GameManager::setGuideFirstUpgrade(false);
    // The member is cleared in the same step, so later upgrades return at the check above and
    // leave the guide flag alone.
    std::exchange(mUpgradeFingerHint, nullptr)->Destroy();
}

}  // namespace rumble
