/*
 * Handles the items the player takes into the race: trials, upgrades, recommended items and the
 * shield. An item on trial sits in mLastTrialShopData, where both the upgrade panel and the
 * building of the host find it. A change of weapon is applied to the present rider through Arm,
 * while a change of motorcycle goes through RebuildHost, which replaces the host and refreshes the
 * panel. Answers from panels and adverts come later, so they check again what may have changed.
 */
#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/progress/ThemeManager.h"
#include "data/shop/ShopManager.h"
#include "framework/sound/SampleSound2D.h"
#include "garage/panels/GameAttributePanel.h"
#include "garage/panels/ItemChangePanel.h"
#include "garage/panels/TrialPanel.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"

namespace rumble {
namespace {

constexpr float kEffectSeconds = 2;
const Vec3 kNewItemFlashAt{0.2f, 1, -0.6f};
constexpr std::string_view kUpgradeSound = "1013";
constexpr std::string_view kShieldSound = "1033";

/// The number of the level for which a trial was last considered, so that each gets one offer a run.
PerRun<int> sLastShowTrialLevel;

/// An item of the kind that the level recommends, or else of the other; null when there is neither.
ShopData* DrawTrialItem(RecommendType recommend) {
    ShopData* weapon = ShopManager::Instance().trialWeapon();
    ShopData* motorcycle = ShopManager::Instance().trialMotor();
    // The condition is grouped before the choice. If a weapon is recommended but none is left, the
    // motorcycle is taken; if there is no motorcycle, the weapon is, and it may be null.
    return (recommend == RecommendType::weapon && weapon) || !motorcycle ? weapon : motorcycle;
}

bool IsFreeToTry(const ShopData& item) {
    // A motorcycle fails the cast and gives false, so its trial is offered in the trialAds state.
    const auto* weapon = dynamic_cast<const ShopDataWeapon*>(&item);
    return weapon && std::ranges::count(GameManager::config().TrialWeaponList, weapon->templateRow()) > 0;
}

}  // namespace

void GameScene::TriggerTrialPanel() {
    const int level = ThemeManager::Instance().playTimes() + 1;
    // With 4 races played the level is 5: the first visit stores 5 and draws an item, and a second
    // visit finds 5 and draws none. A level without a recommendation stops at the first test and
    // leaves the stored number alone.
    if (mCurrentLevel->recommend != RecommendType::empty && std::exchange(*sLastShowTrialLevel, level) != level) {
        mLastTrialShopData = DrawTrialItem(mCurrentLevel->recommend);
    }
    // Without an offer the host is built at once; otherwise it has to wait for the answer.
    if (!mLastTrialShopData) return RebuildHost();

    const bool free = IsFreeToTry(*mLastTrialShopData);
    // The index moves on when the offer is shown, whether or not it is accepted. The item has
    // already been drawn, so this offer is unaffected.
    if (free) ShopManager::Instance().setTrialWeaponIndex(ShopManager::Instance().trialWeaponIndex() + 1);
    HideBottomUI(true);
    TrialPanel& offer = TrialPanel::Create(*ccPopupLayer, *mLastTrialShopData,
                                           free ? TrialPanel::State::trial : TrialPanel::State::trialAds);
    offer.onCallback.Add(this, [this](bool declined) {
        ShowBottomUI();
        // Cleared before the rebuild, which would otherwise put the declined item on the new host.
        if (declined) mLastTrialShopData = nullptr;
        RebuildHost();
    });
}

void GameScene::CreateUpgradePanel() {
    mGameAttributePanel = GameAttributePanel::Create(*ccHomePage, BindTo(this, &GameScene::OnLevelUpgrade),
                                                     BindTo(this, &GameScene::OnRecommendWeapon),
                                                     BindTo(this, &GameScene::OnRecommendMotor));
    RefreshUpgradePanel();
    // A gift, a trade or a task may make an upgrade affordable.
    GameManager::onCoinChanged().Add(this, [this](int) { RefreshUpgradePanel(); });
}

void GameScene::RefreshUpgradePanel() {
    if (!mGameAttributePanel) return;
    const ShopManager& shop = ShopManager::Instance();
    auto* triedWeapon = dynamic_cast<ShopDataWeapon*>(mLastTrialShopData);
    auto* triedMotor = dynamic_cast<ShopDataMotorcycle*>(mLastTrialShopData);
    // A null trial item fails both casts, and then the selected items are shown. With a weapon on
    // trial, it takes the place of the selected weapon only, and its flag marks it as tried.
    mGameAttributePanel->SetData(triedWeapon ? *triedWeapon : shop.selectedWeapon(), triedWeapon != nullptr,
                                 triedMotor ? *triedMotor : shop.selectedMotorcycle(), triedMotor != nullptr);
}

void GameScene::OnLevelUpgrade(ShopDataWeapon* weapon, ShopDataMotorcycle* motorcycle) {
    // An advert's answer can come after the race has begun; the upgrade then counts from the next one.
    if (mIsGamePlaying) return;
    // Either pointer may be null, and only the item that is given is updated.
    if (motorcycle) mHost->SetAttribute(*motorcycle->attribute());
    if (weapon) Arm(*weapon);
    GameManager::PlayITOEffect("levelup", &mHost->node(), kEffectSeconds);
    SampleSound2D::PlayEffect(kUpgradeSound);
}

void GameScene::Arm(const ShopDataWeapon& weapon) {
    mHost->player()->SetWeapon(weapon);
    // Against a boss the weapon stays out of sight, so it is hidden after each SetWeapon.
    if (mBoss) mHost->player()->setWeaponVisiable(false);
}

void GameScene::OnRecommendWeapon(ShopDataWeapon& weapon) {
    HideBottomUI(false);
    WeaponChangePanel::Create(weapon, *ccPopupLayer, WhileAlive([this, &weapon] {
                                  ShowBottomUI();
                                  // Closing the panel without having obtained the weapon brings
                                  // the interface back and changes nothing else.
                                  if (!weapon.getted()) return;
                                  ShopManager::Instance().setSelectedWeapon(weapon);
                                  RefreshUpgradePanel();
                                  Arm(weapon);
                              }));
}

void GameScene::OnRecommendMotor(ShopDataMotorcycle& motor) {
    HideBottomUI(false);
    MotorChangePanel::Create(motor, *ccPopupLayer, WhileAlive([this, &motor] {
                                 ShowBottomUI();
                                 if (!motor.getted()) return;
                                 ShopManager::Instance().setSelectedMotorcycle(motor);
                                 // Also refreshes the upgrade panel, so that is not repeated here
                                 // as it is for a weapon.
                                 RebuildHost();
                             }));
}

void GameScene::OnClickShield() {
    GameManager::PlayRewardsVideoAds(eAdsTag::reward_shield, WhileAlive([this](bool earned) {
                                         // The host is tested when the advert answers, not at the
                                         // click, because it may be gone by then.
                                         if (!earned || !mHost) return;
                                         SampleSound2D::PlayEffect(kShieldSound);
                                         HomeNode("shieldBtn").setActive(false);
                                         mHost->AppendShield();
                                     }));
}

void GameScene::RebuildHost() {
    // Read before the old host is destroyed, so that a shield already earned passes to the new
    // one. On the first build there is no host, and this is false.
    const bool hadShield = mHost && mHost->hasShield();
    // Destroyed at once, so that the old and the new host are never on the road together.
    if (mHost) mHost->node().DestroyNow();
    mHost = CreateHost();
    if (hadShield) mHost->AppendShield();
    RefreshUpgradePanel();
}

void GameScene::ResetHostPlayer() {
    RebuildHost();
    // Attached to the new host, so the rebuild has to come first; an effect on the old node would
    // go with it.
    Node& flash = GameManager::PlayEffect("Explode", &mHost->node());
    flash.setLocal({kNewItemFlashAt});
    flash.DestroyAfter(kEffectSeconds);
    SampleSound2D::PlayEffect(kUpgradeSound);
}

}  // namespace rumble
