#include "meta/ChallengePanel.h"

#include "data/GameManager.h"
#include "data/shop/ShopManager.h"
#include "data/tables/References.h"
#include "engine/ui/Group.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/platform/VeskApplication.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Tips.h"
#include "framework/ui/UIAtlas.h"
#include "framework/util/VeskUtils.h"
#include "garage/panels/ShopTagBox.h"
#include "race/SceneMode.h"

namespace rumble {
namespace {

/// The levels before it pay gems.
constexpr int kGrandPrizeIndex = 8;
constexpr float kHighlightMargin = 4;
const Color kWonColor{1, 0.9f, 0, 1};
const Color kCollectedColor = ColorFromBytes(240, 240, 240);
const Color kCollectedGrandPrizeColor = ColorFromBytes(206, 237, 244);
constexpr float kCollectSeconds = 0.6f;
constexpr float kResetSeconds = 1;
constexpr float kAwardFromScale = 0.3f;
constexpr float kAwardGrowSeconds = 0.3f;
constexpr float kAwardFadeSeconds = 0.15f;
constexpr float kAwardShownSeconds = 2;

ChallengeManager& run() { return ChallengeManager::instance(); }

const ActivityChallengeRewardTemplate& RewardAt(int index) {
    return *Required(run().currentChallengeTemplate()->rewardsList.at(index), "the challenge run");
}

}  // namespace

void ChallengePanel::Create(Node& parent, Callback closeCallback, Callback motorChanged) {
    auto& panel = VeskUtils::Instantiate("UI/Prefabs/ChallengePanel", &parent).Add<ChallengePanel>();
    panel.onClose.Add(std::move(closeCallback));
    panel.onMotorChanged.Add(std::move(motorChanged));
}

void ChallengePanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    mShopDataMotorcycle = ShopManager::Instance().motorcycleDic().at(RewardAt(kGrandPrizeIndex).motor->key);
    ccchallengeFlagCount_Text->setText(GameManager::KM(run().cost()));
    cctimelimit_Text->setText(GameManager::GetTimeLimitDescription());
    ccclose_CustomButton->onClick.Add(this, &ChallengePanel::Close);
    cccontinue_CustomButton->onClick.Add([] { RaceMode::Enter(SceneMode::challenge); });
    ccgetRewards_CustomButton->onClick.Add(this, &ChallengePanel::OnClickGetRewards);
    ccchallenge_CustomButton->onClick.Add(this, &ChallengePanel::OnClickChallenge);
    ShopTagBox::Create(*ccShopTagNode).setShopData(*mShopDataMotorcycle);
    ccrewardShow_Group->setOpacity(0);
    ResetUI(run().state());
}

void ChallengePanel::ResetUI(State state) {
    for (int index = 0; index < kGrandPrizeIndex; ++index) ResetItem(index, state);
    ResetBigItem(state);
    ccchallenge_CustomButton->node().setActive(state == State::waitChallenge);
    cccontinue_CustomButton->node().setActive(state == State::challenging);
    ccgetRewards_CustomButton->node().setActive(state == State::rewards);
    ccselected->setActive(state != State::rewards);
    const int current = state == State::challenging ? run().levelIndex() : 0;
    Highlight(current < kGrandPrizeIndex ? ccgrids->children()[current] : ccbigItem_Image->node());
}

void ChallengePanel::ResetItem(int index, State state) {
    const Node& item = ccgrids->children()[index];
    item.Descendant("rewards").Get<Text>().setText(GameManager::KM(RewardAt(index).gemReward));
    if (state != State::waitChallenge && index < run().levelIndex()) item.Get<Image>().setColor(kWonColor);
}

void ChallengePanel::ResetBigItem(State state) {
    const bool owned = mShopDataMotorcycle->getted();
    ccShopTagNode->setActive(!owned);
    UIAtlas::ShowAtOwnSize(*ccbigIcon_Image, owned ? "remind_dom" : mShopDataMotorcycle->icon());
    ccbigRewards_Text->setText(owned ? GameManager::KM(RewardAt(kGrandPrizeIndex).gemReward) : "");
    if (state == State::rewards && run().completedLevelCount() > kGrandPrizeIndex) ccbigItem_Image->setColor(kWonColor);
}

void ChallengePanel::Highlight(Node& item) {
    ccselected->setParent(&item, {});
    ccselected->Get<Rect>().setOffsets(Vec2(-kHighlightMargin), Vec2(kHighlightMargin));
}

void ChallengePanel::OnClickChallenge() {
    // A second tap can come before the scene has gone.
    if (run().isChallenging()) return;
    GameManager::TrackClickButton(eTrackClickButtonType::challengenow);
    if (GameManager::flag() < run().cost()) return Tips::Show(GameManager::GetText("@26034"));
    run().Start();
    GameManager::ReduceFlag(run().cost(), "challenge");
    RaceMode::Enter(SceneMode::challenge);
}

void ChallengePanel::OnClickGetRewards() {
    VeskApplication::Instance().TapticImpact(TapticImpactType::Heavy);
    CallAfter(kResetSeconds, &ChallengePanel::OnResetState);
    setButtonsEnabled(false);

    // Marked as paid in the frame that pays, so that quitting cannot pay them again.
    const int levelsWon = run().completedLevelCount();
    run().setCompletedLevelCount(0);
    int gems = 0;
    for (int index = 0; index < std::min(levelsWon, kGrandPrizeIndex); ++index) gems += CollectItem(index);
    if (levelsWon > kGrandPrizeIndex) gems += CollectGrandPrize();
    GameManager::AddGem(gems, "challenge");
    GameManager::Track("gt_challenge_reward", "challenge_lev", run().levelIndex() + 1);
}

int ChallengePanel::CollectItem(int index) {
    const Node& item = ccgrids->children()[index];
    item.Get<Image>().Tint(kCollectedColor, kCollectSeconds);
    GameManager::FlyGemFrom(item);
    return RewardAt(index).gemReward;
}

int ChallengePanel::CollectGrandPrize() {
    ccbigItem_Image->Tint(kCollectedGrandPrizeColor, kCollectSeconds);
    if (!mShopDataMotorcycle->getted()) {
        HandOverMotorcycle();
        return 0;
    }
    GameManager::FlyGemFrom(ccbigIcon_Image->node());
    return RewardAt(kGrandPrizeIndex).gemReward;
}

void ChallengePanel::HandOverMotorcycle() {
    mShopDataMotorcycle->Get("challenge");
    ShopManager::Instance().setSelectedMotorcycle(*mShopDataMotorcycle);
    onMotorChanged();

    UIAtlas::ShowAtOwnSize(*ccrewardIcon_Image, mShopDataMotorcycle->icon());
    ccrewardShow_Group->node().setLocalScale(Vec3(kAwardFromScale));
    Tween::Scale(ccrewardShow_Group->node(), kOne, kAwardGrowSeconds).With(Ease::outBack);
    Tween::Fade(*ccrewardShow_Group, 1, kAwardFadeSeconds);
    ccframe->setActive(false);
    CancelCall(&ChallengePanel::OnResetState);
    CallAfter(kAwardShownSeconds, &ChallengePanel::Close);
}

void ChallengePanel::OnResetState() {
    ResetUI(run().state());
    setButtonsEnabled(true);
}

void ChallengePanel::setButtonsEnabled(bool enabled) {
    ccgetRewards_CustomButton->setEnabled(enabled);
    ccclose_CustomButton->setEnabled(enabled);
}

}  // namespace rumble
