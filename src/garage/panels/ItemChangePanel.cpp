/*
 * Sells one item on the spot, for gems or for adverts. The two `Create` functions differ only in
 * the panel type, which brings the texts, the attribute and the advert placement; `Offer` does the
 * rest. The popup closes itself once the item is owned, and steps aside for the free gems popup
 * when gems are short.
 */
#include "garage/panels/ItemChangePanel.h"

#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"
#include "garage/panels/GemGetPanel.h"

namespace rumble {
namespace {

template <class Panel>
void Offer(ShopData& item, Node& parent, Callback closeCallback) {
    auto& panel = VeskUtils::Instantiate("UI/Prefabs/ItemChangePanel", &parent).Add<Panel>();
    panel.onClose.Add(std::move(closeCallback));
    panel.setShopData(item);
}

}  // namespace

void MotorChangePanel::Create(ShopDataMotorcycle& sdm, Node& parent, Callback closeCallback) {
    Offer<MotorChangePanel>(sdm, parent, std::move(closeCallback));
}

void WeaponChangePanel::Create(ShopDataWeapon& sdw, Node& parent, Callback closeCallback) {
    Offer<WeaponChangePanel>(sdw, parent, std::move(closeCallback));
}

void ItemChangePanel::OnCreate() {
    ItemOfferPanel::OnCreate();
    ccclose_CustomButton->onClick.Add(this, &ItemChangePanel::Close);
    mPrices.gemBuy().onClick.Add(this, &ItemChangePanel::OnClickGemBuy);
    mPrices.adsBuy().onClick.Add(this, &ItemChangePanel::OnClickAdsBuy);
}

void ItemChangePanel::setShopData(ShopData& item) {
    Present(item, item.name());
    ccdescription_Text->setText(GameManager::GetText(descriptionKey()));
    mPrices.adsBuy().SetAdsTag(adsTag());
    mPrices.Show(item);
}

// `BuyWithGems` is also true for an item already owned, so such a press just closes the popup.
void ItemChangePanel::OnClickGemBuy() { BuyWithGems(shopData(), "shortcut_buy_") ? Close() : OfferFreeGems(); }

// Hides the offer instead of closing it, so the opener is not called back yet. The gem popup goes
// under the parent, since a child of the hidden node would be hidden with it.
void ItemChangePanel::OfferFreeGems() {
    node().setActive(false);
    GemGetPanel::Create(*node().parent(), WhileAlive([this] {
        node().setActive(true);
        PlayEntrance();
    }));
}

void ItemChangePanel::OnClickAdsBuy() {
    // The item is held apart from the panel, so an earned advert counts even if the popup has gone
    // by then.
    GameManager::PlayRewardsVideoAds(adsTag(), [item = mShopData, panel = Ref(*this)](bool earned) {
        if (!earned) return;
        item->WatchAds();
        // One advert may not be enough. Until the item is owned the popup stays and shows the new
        // count.
        if (panel) item->getted() ? panel->Close() : panel->mPrices.Show(*item);
    });
}

}  // namespace rumble
