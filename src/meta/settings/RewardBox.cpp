/*
 * Shows a reward and pays it on the press of a button. Create passes type, amount and key through
 * Init; OnClickGet then tests and sets the used mark in the store before it adds the currency, and
 * the box stays a second longer while the flight plays.
 */
#include "meta/settings/RewardBox.h"

#include "data/GameManager.h"
#include "engine/io/Store.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UIAtlas.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

void RewardBox::Create(RewardType type, int count, std::string usedKey) {
    VeskUtils::Instantiate("UI/Prefabs/RewardBox", &VeskUtils::RootCanvasNode())
        .Add<RewardBox>()
        .Init(type, count, std::move(usedKey));
}

void RewardBox::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    ccget_CustomButton->onClick.Add(this, &RewardBox::OnClickGet);
}

void RewardBox::Init(RewardType type, int count, std::string usedKey) {
    mType = type;
    mRewardCount = count;
    mUsedKey = std::move(usedKey);
    cccount_Text->setText(std::to_string(count));
    UIAtlas::ShowAtOwnSize(*ccicon_Image, type == RewardType::gem ? "remind_dom" : "remind_coin");
}

void RewardBox::OnClickGet() {
    constexpr float kFlightSeconds = 1;
    // The box outlives the press by a second, during which the button must not respond again.
    ccget_CustomButton->setEnabled(false);
    // Set before the test below, so that the box also goes away when the code turns out to be used
    // and nothing is paid.
    node().DestroyAfter(kFlightSeconds);
    // Marked in the frame that pays, so that a kill leaves the code either unused or paid.
    if (Store::GetInt(mUsedKey) == 1) return;
    Store::SetInt(mUsedKey, 1);
    if (mType == RewardType::gem) {
        GameManager::FlyGemFrom(ccicon_Image->node());
        GameManager::AddGem(mRewardCount, "redeem");
    } else {
        GameManager::FlyCoinFrom(ccicon_Image->node());
        GameManager::AddCoin(mRewardCount, "redeem");
    }
}

}  // namespace rumble
