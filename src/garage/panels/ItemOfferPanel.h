#pragma once

#include "framework/ui/PopupPanel.h"
#include "garage/panels/ItemDisplay.h"

namespace rumble {

class CustomButton;
class Image;
class ShopTagBox;
class Text;

/// A popup that presents one item: its picture on its quality's colour, its tags and its attribute.
class ItemOfferPanel : public PopupPanel, public ItemDisplay {
protected:
    void OnCreate() override;
    void Present(ShopData& item, std::string_view title);

    /// The placement of the advert that this offer asks for.
    virtual eAdsTag adsTag() const = 0;

    Child<CustomButton> ccclose_CustomButton{this, "close"};

private:
    const std::string& displayIcon() const { return shopData().icon(); }

    Child<Text> cctitle_Text{this, "title"};
    Child<Node> cctagBox{this, "tagBox"};
    Child<Image> ccdisplayFrame_Image{this, "displayFrame"};
    Child<Image> ccdisplayIcon_Image{this, "displayIcon"};
    Child<Image> ccattrFill_Image{this, "attrFill"};
    Child<Text> ccattrName_Text{this, "attrName"};
    Child<Text> ccattrValue_Text{this, "attrValue"};

    Ref<ShopTagBox> mShopTagBox;
};

}  // namespace rumble
