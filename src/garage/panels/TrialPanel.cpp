#include "garage/panels/TrialPanel.h"

#include "engine/tween/Tween.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kCloseDelaySeconds = 1;

Node& Instantiate(Node& parent) { return VeskUtils::Instantiate("UI/Prefabs/TrialPanel", &parent); }

}  // namespace

MotorTrialPanel& MotorTrialPanel::Create(Node& parent) { return Instantiate(parent).Add<MotorTrialPanel>(); }
WeaponTrialPanel& WeaponTrialPanel::Create(Node& parent) { return Instantiate(parent).Add<WeaponTrialPanel>(); }

TrialPanel& TrialPanel::Create(Node& parent, ShopData& item, State state) {
    TrialPanel& panel = item.type() == ItemType::weapon ? static_cast<TrialPanel&>(WeaponTrialPanel::Create(parent))
                                                        : MotorTrialPanel::Create(parent);
    panel.setShopData(item);
    panel.setState(state);
    return panel;
}

void TrialPanel::OnCreate() {
    ItemOfferPanel::OnCreate();
    ccclose_CustomButton->onClick.Add(this, &TrialPanel::OnClickClose);
    ccget_CustomButton->onClick.Add(this, &TrialPanel::OnClickGet);
    cctrialAds_CustomButton->onClick.Add(this, &TrialPanel::OnClickAdsTrial);
    cctrial_CustomButton->onClick.Add(this, &TrialPanel::OnClickTrial);
    Node& close = ccclose_CustomButton->node();
    close.setLocalScale(kZero);
    Tween::Scale(close, kOne, 0).After(kCloseDelaySeconds).OnRealTime();
}

void TrialPanel::setState(State state) {
    mState = state;
    cctrial_CustomButton->node().setActive(state == State::trial);
    cctrialAds_CustomButton->node().setActive(state == State::trialAds);
    ccget_CustomButton->node().setActive(state == State::get);
    if (state == State::trial) {
        GameManager::ShowFingerHint(cctrial_CustomButton->node());
        GameManager::setGuideFirstTrial(false);
        ccclose_CustomButton->node().setActive(false);
    } else if (state == State::get && GameManager::guideFirstTrialGet()) {
        GameManager::ShowFingerHint(ccget_CustomButton->node());
        GameManager::setGuideFirstTrialGet(false);
    }
}

void TrialPanel::setShopData(ShopData& item) {
    Present(item, item.nameMax());
    cctrialAds_CustomButton->SetAdsTag(adsTag());
}

void TrialPanel::OnClickAdsTrial() {
    GameManager::PlayRewardsVideoAds(adsTag(), WhileAlive([this](bool earned) {
                                         if (earned) Completed(false);
                                     }));
}

void TrialPanel::Completed(bool isClose) {
    if (mState != State::get) node().DestroyNow();
    onCallback(isClose);
}

}  // namespace rumble
