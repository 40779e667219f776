/*
 * Pays free gems for a rewarded advert and reports to the opener when the popup closes. The amount
 * printed on creation and the amount paid come from the same getter.
 */
#include "garage/panels/GemGetPanel.h"

#include "data/GameManager.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

void GemGetPanel::Create(Node& parent, Callback closeCallback) {
    VeskUtils::Instantiate("UI/Prefabs/GemGetPanel", &parent).Add<GemGetPanel>().onClose.Add(std::move(closeCallback));
}

void GemGetPanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    ccgemCount_Text->setText(GameManager::KM(GameManager::getfreeGemRewardCount()));
    ccclose_CustomButton->onClick.Add(this, &GemGetPanel::Close);
    ccget_CustomButton->onClick.Add(this, &GemGetPanel::OnClickGet);
}

void GemGetPanel::OnClickGet() {
    GameManager::PlayRewardsVideoAds(eAdsTag::reward_gem_getfree, WhileAlive([this](bool earned) {
                                         // Without a reward the balance stays as it was. In both
                                         // cases the popup remains, so the button can be pressed
                                         // again.
                                         if (!earned) return;
                                         GameManager::FlyGemFrom(*ccgemIcon);
                                         GameManager::AddGem(GameManager::getfreeGemRewardCount(), "ad");
                                     }));
}

}  // namespace rumble
