/*
 * Shows what an item costs in gems and adverts, and carries out the purchase with gems.
 */
#include "garage/panels/PriceTags.h"

#include "data/GameManager.h"
#include "data/shop/ShopData.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"

namespace rumble {

void PriceTags::Show(const ShopData& item) {
    gemBuy().node().setActive(!item.getted() && item.getGemPrice() > 0);
    // Both buttons may show at once; a price of zero hides its button.
    adsBuy().node().setActive(!item.getted() && item.getAdsTimes() > 0);
    ccgemCount_Text->setText(GameManager::KM(item.getGemPrice()));
    ccadsTimes_Text->setText(Format("{0}/{1}", item.watchAdsTimes(), item.getAdsTimes()));
}

bool BuyWithGems(ShopData& item, std::string_view reason) {
    // An owned item counts as success and costs nothing, so a repeated press does not pay twice.
    if (item.getted()) return true;
    // A balance equal to the price is enough.
    if (GameManager::gem() < item.getGemPrice()) return false;
    item.Get("gem");
    GameManager::ReduceGem(item.getGemPrice(), std::string(reason).append(EnumName(item.type())));
    return true;
}

}  // namespace rumble
