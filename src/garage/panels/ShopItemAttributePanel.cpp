/*
 * Draws the lower panel of a garage and turns its presses into purchases and upgrades. Changes do
 * not draw at once: they set `mIsDataDirty`, and `OnFrame` redraws everything in one go.
 * `setShopData` moves the subscriptions to the item on show, whose events lead to `SelectItem`, so
 * an item obtained or upgraded here also becomes the one for the next race. An item must be set
 * before a button is pressed, since the handlers work on it.
 */
#include "garage/panels/ShopItemAttributePanel.h"

#include "data/shop/ShopManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/scene/LoadingScene.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kTintSeconds = 0.15f;
constexpr float kSpringSeconds = 0.3f;
constexpr float kTitlePadding = 280;
const Vec2 kLevelLockOffset{-42, 5};
const Vec2 kEventLockOffset{-45, 0};

/// Writes a centred text, and stands its icon just left of it.
void Caption(Text& text, std::string words, Node& icon, Vec2 offset) {
    // The icon moves left by half the visible width, which is capped at the text's rectangle. With
    // an offset of -42, a text 200 wide in a rectangle of 300 puts it at -142, and a text of 400
    // at -192.
    text.setText(std::move(words));
    const float width = std::min(text.preferredWidth(), text.rect().width());
    icon.Get<Rect>().setAnchoredPosition(offset - Vec2(width / 2, 0));
}

void FillImage(Image& image, float value) {
    // Ends a fill still under way, which would otherwise pull the bar towards the old value.
    Tween::KillAll(image);
    Tween::Property(image, &Image::fill, &Image::setFill, value, kSpringSeconds).With(Ease::outBack);
}

}  // namespace

Node& ShopItemAttributePanel::Instantiate(Node& parent) {
    return VeskUtils::Instantiate("UI/Prefabs/ShopItemAttributePanel", &parent);
}

void ShopItemAttributePanel::OnCreate() {
    FillKeyedTexts(node());
    ccattrName_Text->setText(GameManager::GetText(attributeNameKey()));
    WireButtons();
    if (GameManager::guideFirstUse()) GameManager::ShowFingerHint(ccPlay_CustomButton->node());
    // Kept, unlike the hint on Play, because `DrawButtons` shows and hides it and a purchase
    // removes it.
    if (GameManager::guideFirstBuy()) mGemBuyFingerHint = GameManager::ShowFingerHint(mPrices.gemBuy().node());
    // This text is the same for all items of the kind, so it is written once and not on each
    // redraw.
    Caption(*ccactivityDescription_Text, GameManager::GetText(activityDescriptionKey()), *ccactivityLockIcon,
            kEventLockOffset);
}

void ShopItemAttributePanel::WireButtons() {
    ccPlay_CustomButton->onClick.Add(this, &ShopItemAttributePanel::OnClickPlay);
    ccUnlock_CustomButton->onClick.Add(this, &ShopItemAttributePanel::OnClickUnlock);
    ccCoinUpgrade_CustomButton->onClick.Add(this, &ShopItemAttributePanel::OnClickCoinUpgrade);
    ccAdsUpgrade_CustomButton->onClick.Add(this, &ShopItemAttributePanel::OnClickAdsUpgrade);
    ccAdsUpgrade_CustomButton->SetAdsTag(upgradeAdsTag());
    mPrices.gemBuy().onClick.Add(this, &ShopItemAttributePanel::OnClickGemBuy);
    mPrices.adsBuy().onClick.Add(this, &ShopItemAttributePanel::OnClickAdsBuy);
    mPrices.adsBuy().SetAdsTag(buyAdsTag());
}

void ShopItemAttributePanel::setShopData(ShopData& item) {
    // Without this, an item browsed past would still select itself when its advert pays out, and
    // one shown twice would be subscribed twice.
    if (mShopData) {
        mShopData->onGetted.RemoveAll(this);
        mShopData->onUpgraded.RemoveAll(this);
    }
    mShopData = item;
    item.onGetted.Add(this, &ShopItemAttributePanel::OnItemGetted);
    item.onUpgraded.Add(this, &ShopItemAttributePanel::OnItemUpgraded);
    mIsDataDirty = true;
}

void ShopItemAttributePanel::SelectItem(ShopData& sd) {
    mIsDataDirty = true;
    ShopManager::Instance().Select(sd);
}

void ShopItemAttributePanel::OnItemUpgraded(ShopData& sd) {
    // Selects before the listeners hear of it, so they find the item already chosen.
    SelectItem(sd);
    onUpgraded(sd);
}

void ShopItemAttributePanel::OnFrame() {
    // The flag is cleared before drawing. Several changes between two frames cost one redraw, and
    // one raised while drawing is kept for the next frame.
    if (!std::exchange(mIsDataDirty, false)) return;
    const ShopData& item = shopData();
    DrawQuality(*item.quality());

    // At most one lock applies, and the event's comes first: an item that is still to be had from
    // an event shows that lock even if its level is also too low.
    const bool eventLocked = item.activityGet() && !item.getted();
    const bool levelLocked = !eventLocked && !item.unlock();
    const bool open = !eventLocked && !levelLocked;
    ccactivityLockNode->setActive(eventLocked);
    cclockedNode->setActive(levelLocked);
    ccattributes->setActive(open);
    ccbuttons->setActive(open);
    // The level is printed one higher than it is stored: 4 reads as 5.
    if (levelLocked)
        Caption(*ccunlockDescription_Text, GameManager::GetText("@7027", item.unlockLevel() + 1), *cclockIcon,
                kLevelLockOffset);
    if (!open) return;
    DrawAttribute();
    DrawButtons();
}

void ShopItemAttributePanel::DrawQuality(const QualityTemplate& quality) {
    Tween::KillAll(*cctitle_Image);
    cctitle_Image->Tint(ColorOf(quality), kTintSeconds).With(Ease::linear);
    // The tint is renewed on every redraw, but the badge and the title spring only when the
    // wording changes. An upgrade within the same quality therefore does not replay them.
    if (ccquality_Text->text() == quality.description->text) return;

    ccquality_Text->setText(quality.description->text);
    Node& badge = ccquality_Text->node();
    Tween::KillAll(badge);
    // Flat in height only, so the badge unfolds upright at its full width.
    badge.setLocalScale({1, 0, 1});
    Tween::Scale(badge, kOne, kSpringSeconds).With(Ease::outBack);

    Rect& title = cctitle_Image->rect();
    Tween::KillAll(title);
    // Measured after the new text is set. A text 120 wide gives a title of 400.
    Tween::Property(title, &Rect::width, &Rect::setWidth, ccquality_Text->preferredWidth() + kTitlePadding,
                    kSpringSeconds)
        .With(Ease::outBack);
}

void ShopItemAttributePanel::DrawAttribute() {
    FillImage(*ccattrFill_Image, attributeShare());
    ccattrValue_Text->setText(attributeLabel());
}

void ShopItemAttributePanel::DrawButtons() {
    const ShopData& item = shopData();
    mPrices.Show(item);
    // The finger points at the gem button only while the balance covers the price.
    if (mGemBuyFingerHint) mGemBuyFingerHint->setActive(GameManager::gem() >= item.getGemPrice());

    // An owned item below its top level shows exactly one upgrade button, for coins if the balance
    // reaches the cost and else for an advert. An item not yet owned shows neither.
    const bool upgradable = item.getted() && !item.isMaxLevel();
    const bool affordable = GameManager::coin() >= item.upgradeCoinCost();
    ccPlay_CustomButton->node().setActive(item.getted());
    ccCoinUpgrade_CustomButton->node().setActive(upgradable && affordable);
    ccAdsUpgrade_CustomButton->node().setActive(upgradable && !affordable);
    ccupgradeCoinCount_Text->setText(GameManager::KM(item.upgradeCoinCost()));
}

void ShopItemAttributePanel::OnClickUnlock() { LoadingScene::GotoScene("GameScene"); }

void ShopItemAttributePanel::OnClickPlay() {
    // Cleared before the event, whose listeners may leave the scene.
    if (GameManager::guideFirstUse()) GameManager::setGuideFirstUse(false);
    onClickPlay();
}

void ShopItemAttributePanel::OnClickGemBuy() {
    // A failed purchase returns here, so the hint and the guide flag last until one succeeds.
    if (!BuyWithGems(shopData(), "shop_buy_")) return onGemBuyFailed();
    if (mGemBuyFingerHint) std::exchange(mGemBuyFingerHint, nullptr)->Destroy();
    if (GameManager::guideFirstBuy()) GameManager::setGuideFirstBuy(false);
}

// An advert's answer may come after the player has browsed on, or left; it is for the item that was pressed.
void ShopItemAttributePanel::OnClickAdsBuy() {
    GameManager::PlayRewardsVideoAds(buyAdsTag(), [item = mShopData, panel = Ref(*this)](bool earned) {
        if (earned) item->WatchAds();
        // Asked for after a refused advert too.
        if (panel) panel->mIsDataDirty = true;
    });
}

void ShopItemAttributePanel::OnClickAdsUpgrade() {
    // No panel is needed here: if the item is still on show, its `onUpgraded` brings the redraw.
    GameManager::PlayRewardsVideoAds(upgradeAdsTag(), [item = mShopData](bool earned) {
        if (earned) item->Upgrade("shop");
    });
}

void ShopItemAttributePanel::OnClickCoinUpgrade() {
    ShopData& item = shopData();
    // Checked again, because the buttons show the balance as it was at the last redraw.
    if (item.isMaxLevel() || GameManager::coin() < item.upgradeCoinCost()) return;
    // Paid before the upgrade, while the item still quotes the price of its present level.
    GameManager::ReduceCoin(item.upgradeCoinCost(), Format("shop_{0}_upgrade", EnumName(item.type())));
    item.Upgrade("shop");
}

}  // namespace rumble
