/*
 * Turns an offer into a payment: Present stores it and hooks up the buttons, and either button
 * ends in GetRewards after the base class's single decision. That pays through the derived class,
 * reports, and settles the caller's part; a delayed interstitial then leads to the completion
 * callback.
 */
#include "race_ui/panels/PayoutPanel.h"

#include "data/GameManager.h"
#include "data/tables/levels/LevelTemplate.h"
#include "engine/core/math/Math.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Motions.h"

namespace rumble {
namespace {

/// Time for the reward to fly to the currency box.
constexpr float kReplayDelaySeconds = 1;

}  // namespace

std::vector<Node*> PayoutPanel::popupTransforms() const { return {&*ccpart1, &ccgetfree_CustomButton->node()}; }

void PayoutPanel::Present(Offer offer, Callback settle, Completion callback) {
    mOffer = std::move(offer);
    mSettle = std::move(settle);
    onResultCompleted.Add(std::move(callback));
    ccmultiple_Text->setText(Format("x{0}", mOffer.multiple));
    ccgetfreeCount_Text->setText(GameManager::KM(mOffer.amount * mOffer.multiple));
    ccgetfree_CustomButton->onClick.Add(this, &PayoutPanel::OnClickGetfree);
    ccnothanks_CustomButton->onClick.Add(this, &PayoutPanel::OnClickNoThanks);
    PopIn(ccnothanks_CustomButton->node(), mOffer.declineDelaySeconds);
}

void PayoutPanel::OnClickGetfree() {
    DecideByAdvert(mOffer.placement, [this] { GetRewards(mOffer.multiple); });
}

void PayoutPanel::OnClickNoThanks() {
    if (Decide()) GetRewards(1);
}

void PayoutPanel::GetRewards(int multiple) {
    const bool multiplied = multiple > 1;
    // A level type named bonus gives bonus_result, or bonus_result_ad with a multiple.
    const std::string reason = Format("{0}_result{1}", EnumName(mOffer.levelType), multiplied ? "_ad" : "");
    // Multiplied in 64 bits before it is brought back to an int: 1,500,000,000 times 2 would not
    // fit in 32.
    Pay(HeldToInt(int64_t{mOffer.amount} * multiple), multiplied ? ccgetfree_CustomButton->node() : rewardIcon(),
        reason);
    CallAfter(kReplayDelaySeconds, &PayoutPanel::OnReplayGame);
    // Filled in only now, since the choice of button decides it.
    mOffer.payout.multipleCoin = multiple;
    GameManager::TrackEndPlay(EndPlayType::success, mOffer.race, mOffer.payout);
    if (mSettle) mSettle();
}

void PayoutPanel::OnReplayGame() {
    GameManager::PlayInterstitialAd(eAdsTag::inter_end, WhileAlive([this] { onResultCompleted(*this); }));
}

}  // namespace rumble
