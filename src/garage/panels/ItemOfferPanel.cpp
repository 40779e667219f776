/*
 * Fills the part that item popups share: title, tags, attribute bar and picture. A derived panel
 * calls `OnCreate` first, as `Present` needs the tag box made there.
 */
#include "garage/panels/ItemOfferPanel.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/UIAtlas.h"
#include "garage/panels/ShopTagBox.h"

namespace rumble {

void ItemOfferPanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    mShopTagBox = ShopTagBox::Create(*cctagBox);
}

void ItemOfferPanel::Present(ShopData& item, std::string_view title) {
    // Must come first: the attribute and the icon below are read through `shopData()`.
    mShopData = item;
    mShopTagBox->setShopData(item);
    cctitle_Text->setText(std::string(title));
    ccattrName_Text->setText(GameManager::GetText(attributeNameKey()));
    ccattrFill_Image->setFill(attributeShare());
    ccattrValue_Text->setText(attributeLabel());
    ccdisplayFrame_Image->setColor(ColorOf(*item.quality()));
    UIAtlas::ShowAtOwnSize(*ccdisplayIcon_Image, displayIcon());
}

}  // namespace rumble
