#include "meta/ChallengeLevelsInfo.h"

#include "data/progress/ChallengeManager.h"
#include "data/shop/ShopManager.h"
#include "data/tables/References.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/UIAtlas.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr int kDotCount = 9;
/// How far the current dot pushes its neighbours aside; the further ones yield less.
constexpr int kPush = 8;
const Color kCleared{0, 1, 0, 1};
const Color kCurrent = ColorFromBytes(255, 235, 4);
const Vec3 kCurrentScale{1.5f};
const Vec3 kThrob{0.15f};
constexpr float kThrobSeconds = 1;
const Color kPrizeDimmed{0.75f, 0.75f, 0.75f, 1};
constexpr float kPrizePulseSeconds = 0.3f;

void ShowAsCurrent(Node& dot) {
    dot.Get<Image>().setColor(kCurrent);
    dot.setLocalScale(kCurrentScale);
    Tween::PunchScale(dot, kThrob, kThrobSeconds).Looping(Tween::kForever);
}

void ShowAsOther(Node& dot, int levelsAhead) {
    dot.setLocalPosition(dot.localPosition() + Vec3(kPush / levelsAhead, 0, 0));
    if (levelsAhead < 0) dot.Get<Image>().setColor(kCleared);
}

}  // namespace

ChallengeLevelsInfo& ChallengeLevelsInfo::Create(Node& parent) {
    return VeskUtils::Instantiate("UI/Prefabs/ChallengeLevelsInfo", &parent).Add<ChallengeLevelsInfo>();
}

void ChallengeLevelsInfo::OnCreate() {
    const int current = ChallengeManager::instance().levelIndex();
    ccdeathMark_Text->setText("");
    ShowPrize(current == kDotCount - 1);
    for (int index = 0; index < kDotCount; ++index) {
        index == current ? ShowAsCurrent(dot(index)) : ShowAsOther(dot(index), index - current);
    }
}

void ChallengeLevelsInfo::ShowPrize(bool atStake) {
    const auto& rewards = ChallengeManager::instance().currentChallengeTemplate()->rewardsList;
    const auto& last = *Required(rewards.at(kDotCount - 1), "the challenge run");
    const MotorcycleTemplate& prize = *Required(last.motor, last.key);
    const bool owned = ShopManager::Instance().motorcycleDic().at(prize.key)->getted();
    Image& icon = *ccchallengeRewardIcon_Image;
    icon.setSprite(UIAtlas::GetSprite(owned ? "challengebar_diamond" : prize.thumbnail));
    if (!atStake) return;
    const Tween pulse = icon.Tint(kPrizeDimmed, kPrizePulseSeconds).With(Ease::linear);
    pulse.Looping(Tween::kForever, Tween::Loop::backAndForth).OnRealTime();
}

void ChallengeLevelsInfo::MarkDeath() {
    Node& current = dot(ChallengeManager::instance().levelIndex());
    Tween::KillAll(current);
    current.setLocalScale(kCurrentScale);
    ccdeathMark_Text->setText("X");
    VeskUtils::AddChild(ccdeathMark_Text->node(), &current);
}

}  // namespace rumble
