/*
 * Shows one page of the gift calendar and hands over the gift that is due. ResetPage reads how
 * many gifts were taken and whether one may be taken now, and puts the panel in one of three
 * states: a gift is due, the next one is being waited for under a countdown, or the calendar is
 * complete. Both claim buttons end in GetRewards with a different multiple; it pays through Give,
 * moves the stored count on by one and closes the panel.
 */
#include "meta/SigninPanel.h"

#include "data/GameManager.h"
#include "data/shop/ShopManager.h"
#include "engine/core/math/Math.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UIAtlas.h"
#include "framework/util/VeskUtils.h"
#include "meta/Countdown.h"
#include "meta/Palette.h"

namespace rumble {
namespace {

constexpr int kDaysPerPage = 5;
/// What an icon leaves free below it for the amount.
constexpr float kAmountHeight = 40;
const Vec2 kGetBesideAdvertAt{-165, 90};
const Vec2 kGetBesideAdvertSize{200, 120};
const Vec2 kGetAloneAt{0, 90};
const Vec2 kGetAloneSize{300, 120};

/// 0 for an item.
int AmountOf(const SigninTemplate& gift) {
    // Coins win over gems: a row with 500 coins and 20 gems counts as 500, and Give pays in the
    // same order. Callers take 0 to mean a gift that shows no amount and cannot be multiplied.
    return gift.coinRewardCount > 0 ? gift.coinRewardCount : std::max(gift.gemRewardCount, 0);
}

/// A gift's amount multiplied, which a huge amount in the table made overflow.
int Times(int multiple, int amount) { return HeldToInt(int64_t{multiple} * amount); }

// Both days count from 0, so day 0 is titled with 1. As `today` is the number of gifts taken, the
// days below it are the ones stamped as taken.
void ShowDay(Node& slot, const SigninTemplate& gift, int day, int today) {
    slot.Descendant("bg").Get<Image>().setColor(day == today ? Palette::kGreen : Palette::kPaper);
    slot.DirectChild("getted").setActive(day < today);

    auto& title = slot.Descendant("title").Get<Text>();
    auto& count = slot.Descendant("count").Get<Text>();
    title.setText(GameManager::GetText("@5002", day + 1));
    count.setText(AmountOf(gift) > 0 ? "x " + GameManager::KM(AmountOf(gift)) : "");
    for (Text* text : {&title, &count}) Palette::Write(*text, day == today ? kWhite : Palette::kInk);

    auto& icon = slot.Descendant("icon").Get<Image>();
    icon.setSprite(UIAtlas::GetSprite(gift.icon));
    icon.rect().setOffsets({0, AmountOf(gift) > 0 ? kAmountHeight : 0}, icon.rect().offsetMax());
}

}  // namespace

void SigninPanel::Create(Node& parent, Callback closeCallback, Event<bool>::Handler changed) {
    auto& panel = VeskUtils::Instantiate("UI/Prefabs/SigninPanel", &parent).Add<SigninPanel>();
    panel.onClose.Add(std::move(closeCallback));
    panel.onChanged.Add(std::move(changed));
}

void SigninPanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    ccclose_CustomButton->onClick.Add(this, &SigninPanel::Close);
    ccgetfree_CustomButton->onClick.Add(this, &SigninPanel::OnClickGetfree);
    ccget_CustomButton->onClick.Add(this, [this] { GetRewards(1); });
    ccmultiple_Text->setText(Format("x{0}", GameManager::signinGetfreeMultiple()));
    cccompleted_Text->setText(GameManager::GetText("@5005"));
    ResetPage();
}

void SigninPanel::ResetPage() {
    // The tick is needed in the waiting state alone, so it is dropped first and started again at
    // the end if that state still holds.
    CancelCall(&SigninPanel::OnTickBySecond);
    // Held to the table so that it can serve as an index: with 30 rows, a stored 31 becomes 30,
    // which reads as complete.
    const int taken = std::clamp(GameManager::signinTimes(), 0, static_cast<int>(mSigninTemplates.size()));
    const bool complete = std::cmp_equal(taken, mSigninTemplates.size());
    const bool due = !complete && GameManager::canSignin();
    ResetItems(taken);
    cccompleted_Text->node().setActive(complete);
    ccremainingTime->setActive(!complete && !due);
    ccget_CustomButton->node().setActive(due);
    // `due` must be tested first. On a complete calendar `taken` equals the number of rows, and
    // the index would lie past the end.
    ccgetfree_CustomButton->node().setActive(due && AmountOf(*mSigninTemplates[taken]) > 0);
    if (due) return Offer(*mSigninTemplates[taken]);
    if (!complete) Countdown::Restart(*this, &SigninPanel::OnTickBySecond);
}

void SigninPanel::ResetItems(int signinTimes) {
    // The integer division rounds down to the start of a page: 7 taken gives 7 / 5 * 5 = 5, so the
    // page begins at day 5. With all of 30 taken, the minimum gives 29 and so the last page from
    // day 25, where 30 would point at a page without rows.
    const int firstDay =
        std::min(signinTimes, static_cast<int>(mSigninTemplates.size()) - 1) / kDaysPerPage * kDaysPerPage;
    for (int day = firstDay; Node & slot : ccgrid->children()) {
        // Each child of the grid takes the next row, so the table needs a row for every slot of
        // its last page.
        ShowDay(slot, *mSigninTemplates.at(day), day, signinTimes);
        ++day;
    }
}

void SigninPanel::Offer(const SigninTemplate& today) {
    // An item has nothing to multiply, so ResetPage hides the advert button for it, and the plain
    // button moves to the middle and grows from 200 to 300 in width.
    const bool multipliable = AmountOf(today) > 0;
    auto& get = ccget_CustomButton->node().Get<Rect>();
    get.setAnchoredPosition(multipliable ? kGetBesideAdvertAt : kGetAloneAt);
    get.setSize(multipliable ? kGetBesideAdvertSize : kGetAloneSize);
    ccgetfreeCount_Text->setText(GameManager::KM(Times(GameManager::signinGetfreeMultiple(), AmountOf(today))));
    ccgetfreeCoin_Image->setSprite(UIAtlas::GetSprite(today.coinRewardCount > 0 ? "sign_coin1" : "game_diamond"));
}

void SigninPanel::OnTickBySecond() {
    ccremainingTimeCount_Text->setText(Countdown::ToText(GameManager::signinRemainingTimes()));
    // ResetPage cancels this tick and brings up the claim buttons.
    if (GameManager::canSignin()) ResetPage();
}

void SigninPanel::OnClickGetfree() {
    GameManager::PlayRewardsVideoAds(eAdsTag::reward_signin_getfree, WhileAlive([this](bool earned) {
                                         if (earned) GetRewards(GameManager::signinGetfreeMultiple());
                                     }));
}

void SigninPanel::GetRewards(int multiple) {
    // Asked again at the moment of payment, because an advert's answer comes long after the press.
    // A claim that is no longer due ends here without pay.
    if (!GameManager::canSignin()) return;
    const int day = std::max(GameManager::signinTimes(), 0);
    const SigninTemplate& gift = *mSigninTemplates.at(day);
    // The gift is handed over inside this call, as Give both pays and returns the name to log. The
    // amount is logged before multiplying, with the multiple beside it, and an item, whose amount
    // is 0, is logged as 1.
    GameManager::TrackActivity(eTrackActivityType::signin, Give(gift, multiple), std::max(AmountOf(gift), 1), multiple);
    GameManager::setSigninTimes(day + 1);
    Close();
}

std::string_view SigninPanel::Give(const SigninTemplate& gift, int multiple) {
    const std::string_view source = multiple < 2 ? "signin" : "signin_ad";
    ShopManager& shop = ShopManager::Instance();
    if (gift.coinRewardCount > 0) {
        GameManager::FlyCoinFrom(node());
        GameManager::AddCoin(Times(multiple, gift.coinRewardCount), source);
        return "coin";
    }
    if (gift.gemRewardCount > 0) {
        GameManager::FlyGemFrom(node());
        GameManager::AddGem(Times(multiple, gift.gemRewardCount), source);
        return "diamond";
    }
    // A row without coins or gems must name a weapon or a motorcycle, and the weapon goes first.
    // The cast gives both branches the common type ShopData. The multiple plays no part for an
    // item.
    ShopData& item = gift.weaponReward ? static_cast<ShopData&>(*shop.weaponDic().at(gift.weaponReward->key))
                                       : *shop.motorcycleDic().at(gift.motorReward->key);
    item.Get("signin");
    shop.Select(item);
    // Raised after the selection, so that listeners find the new item already selected.
    onChanged(item.type() == ItemType::weapon);
    return EnumName(item.type());
}

}  // namespace rumble
