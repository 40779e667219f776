/*
 * Fades a ring in over a motorcycle, fills it during the cooldown and fades it out once full. Show
 * may be called again midway, because RunFill and Fade first kill the tweens on what they are
 * about to change.
 */
#include "race_ui/displays/AttackCooldownTips.h"

#include "engine/ui/Group.h"
#include "framework/ui/Motions.h"
#include "race/rider/Motorcycle.h"
#include "race_ui/displays/Gauges.h"
#include "race_ui/displays/Overlay.h"

namespace rumble {
namespace {

constexpr float kAboveTargetMetres = 2.3f;

}  // namespace

AttackCooldownTips& AttackCooldownTips::Create() {
    return CreateOverlay<AttackCooldownTips>("UI/Prefabs/AttackCooldownTips");
}

void AttackCooldownTips::Show(float cd, Motorcycle& target) {
    mTarget = target;
    ccAttackCooldownTips_Group->setOpacity(0);
    Fade(1);
    RunFill(*ccvalue_Image, 0, 1, cd).Then([this] { Fade(0); });
}

void AttackCooldownTips::Fade(float opacity) {
    Tween::KillAll(*ccAttackCooldownTips_Group);
    Tween::Fade(*ccAttackCooldownTips_Group, opacity, kQuickFadeSeconds).With(Ease::linear);
}

void AttackCooldownTips::OnLateFrame() {
    // Repeated in each late frame, since a fade may still be raising the opacity.
    if (!mTarget || mTarget->HP <= 0) return ccAttackCooldownTips_Group->setOpacity(0);
    PlaceOver(node(), mTarget->node().position() + kUp * kAboveTargetMetres);
}

}  // namespace rumble
