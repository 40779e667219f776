#include "meta/settings/RewardBox.h"

#include "data/GameManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UIAtlas.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

void RewardBox::Create(RewardType type, int count) {
    VeskUtils::Instantiate("UI/Prefabs/RewardBox", &VeskUtils::RootCanvasNode()).Add<RewardBox>().Init(type, count);
}

void RewardBox::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    ccget_CustomButton->onClick.Add(this, &RewardBox::OnClickGet);
}

void RewardBox::Init(RewardType type, int count) {
    mType = type;
    mRewardCount = count;
    cccount_Text->setText(std::to_string(count));
    UIAtlas::ShowAtOwnSize(*ccicon_Image, type == RewardType::gem ? "remind_dom" : "remind_coin");
}

void RewardBox::OnClickGet() {
    constexpr float kFlightSeconds = 1;
    if (mType == RewardType::gem) {
        GameManager::FlyGemFrom(ccicon_Image->node());
        GameManager::AddGem(mRewardCount, "redeem");
    } else {
        GameManager::FlyCoinFrom(ccicon_Image->node());
        GameManager::AddCoin(mRewardCount, "redeem");
    }
    ccget_CustomButton->setEnabled(false);
    node().DestroyAfter(kFlightSeconds);
}

}  // namespace rumble
