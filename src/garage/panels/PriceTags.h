#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/CustomButton.h"

namespace rumble {

class ShopData;
class Text;

/// A panel's two ways to obtain an item, "GemBuy" and "AdsBuy", with their prices.
class PriceTags {
public:
    explicit PriceTags(const Component* panel) : mPanel(panel) {}

    /// Shows each button that the item has a price for; an owned item has none.
    void Show(const ShopData& item);

    CustomButton& gemBuy() const { return *ccGemBuy_CustomButton; }
    CustomButton& adsBuy() const { return *ccAdsBuy_CustomButton; }

private:
    const Component* mPanel;
    Child<CustomButton> ccGemBuy_CustomButton{mPanel, "GemBuy"};
    Child<CustomButton> ccAdsBuy_CustomButton{mPanel, "AdsBuy"};
    Child<Text> ccgemCount_Text{mPanel, "gemCount"};
    Child<Text> ccadsTimes_Text{mPanel, "adsTimes"};
};

/// Hands the item over and takes its price, unless gems are short. Analytics hear `reason` and the item's kind.
bool BuyWithGems(ShopData& item, std::string_view reason);

}  // namespace rumble
