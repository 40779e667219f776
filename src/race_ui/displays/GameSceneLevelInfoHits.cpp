/*
 * Shows the player's hit on a computer rider: a damage number rises from the rider, and a box
 * slides in with the rider's name and a draining health bar. ShowAttackAI expects the damage to be
 * already taken off the rider's health. A further hit while the box is in renews its contents and
 * its stay without sliding it again, which mAIInfoIsShow keeps track of.
 */
#include "data/tables/levels/AITemplate.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/Motions.h"
#include "framework/util/VeskUtils.h"
#include "race/rider/MotorcycleAI.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"
#include "race_ui/displays/GameSceneLevelInfo.h"
#include "race_ui/displays/Gauges.h"

namespace rumble {
namespace {

constexpr float kNumberAboveSpineMetres = 1;
constexpr float kNumberRise = 20;
constexpr float kNumberSeconds = 1;

constexpr float kBoxSlide = 200;
constexpr float kBoxSlideSeconds = 0.3f;
constexpr float kBoxShownSeconds = 2;
constexpr float kDrainSeconds = 0.6f;
/// Odd, so that the box ends up hidden.
constexpr int kKnockOutFades = 7;

int DamageOf(const Ref<MotorcycleHost>& host) {
    const WeaponAttributeTemplate* weapon = host && host->player() ? host->player()->weaponAttribute() : nullptr;
    return weapon ? weapon->ATK : 0;
}

}  // namespace

void GameSceneLevelInfo::ShowAttackAI(const Motorcycle& ai) {
    const int damage = DamageOf(host);
    // Without a host, a player or a weapon the damage is 0 and nothing is shown.
    if (damage < 1) return;
    if (ai.player()) FlyDamage(damage, ai.player()->spinePoint().position() + kUp * kNumberAboveSpineMetres);
    BringInAIBox();
    ccaiName_Text->setText(ai.node().Get<MotorcycleAI>().aiTemplate().name->text);
    const int maxHP = ai.attribute().maxHP;
    // Adding the damage back gives the health before the hit: with 30 left of 100 after a hit of
    // 20, the bar runs from 0.5 to 0.3.
    RunFill(*ccaiHp_Image, Share(ai.HP + damage, maxHP), Share(ai.HP, maxHP), kDrainSeconds).With(Ease::outBounce);
    DismissAIBox(ai.HP <= 0);
}

void GameSceneLevelInfo::FlyDamage(int damage, const Vec3& from) {
    Node& number = VeskUtils::Instantiate("UI/Prefabs/GameScene/aiFlyNumber", node().parent());
    auto& text = number.Get<Text>();
    text.setText(std::to_string(damage));
    PlaceOver(number, from);
    Tween::MoveLocal(number, kUp * kNumberRise, kNumberSeconds).Relative().With(Ease::linear).OnRealTime();
    // Waits 0.85 s and takes 0.15 s, so the number has faded just as its rise ends.
    Tween::Fade(text, 0, kQuickFadeSeconds).With(Ease::linear).After(kNumberSeconds - kQuickFadeSeconds).OnRealTime();
    number.DestroyAfter(kNumberSeconds);
}

void GameSceneLevelInfo::BringInAIBox() {
    // Cancels the dismissal left by an earlier hit, so this must run before DismissAIBox sets up
    // the new one.
    Tween::KillAll(*ccaiInfoBox_Group);
    Tween::Fade(*ccaiInfoBox_Group, 1, kQuickFadeSeconds);
    if (std::exchange(mAIInfoIsShow, true)) return;
    Rect& box = *ccaiInfoBox_Rect;
    // Starts 200 to the side, from where the move below brings the box to x = 0.
    box.setAnchoredPosition(box.anchoredPosition() + Vec2(kBoxSlide, 0));
    box.MoveAnchored(Tween::Axis::x, 0, kBoxSlideSeconds).With(Ease::outBack);
}

void GameSceneLevelInfo::DismissAIBox(bool fatal) {
    ccaiDeathLine_Image->setOpacity(fatal ? 1 : 0);
    const Tween fade = Tween::Fade(*ccaiInfoBox_Group, 0, kQuickFadeSeconds).Then([this] { mAIInfoIsShow = false; });
    // A fatal hit waits only until the bar has drained, 0.6 s, and then blinks; otherwise the box
    // stays for 2 s.
    fade.After(fatal ? kDrainSeconds : kBoxShownSeconds);
    if (fatal) fade.With(Ease::linear).Looping(kKnockOutFades, Tween::Loop::backAndForth);
}

}  // namespace rumble
