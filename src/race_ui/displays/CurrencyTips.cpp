/*
 * Shows one "+count" tip at a time at a node of the world: it slides and fades in, stays briefly,
 * fades out and destroys its own node. The static reference is set in Init and not reset here, so
 * the next tip can show once that reference reads empty after the node is gone.
 */
#include "race_ui/displays/CurrencyTips.h"

#include "data/GameManager.h"
#include "engine/core/Run.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/Fades.h"
#include "framework/ui/Motions.h"
#include "framework/ui/UIAtlas.h"
#include "race_ui/displays/Gauges.h"
#include "race_ui/displays/Overlay.h"

namespace rumble {
namespace {

constexpr std::string_view kSound = "1009";
constexpr float kSlide = 180;
constexpr float kSlideSeconds = 0.3f;
constexpr float kShownSeconds = 1;

PerRun<Ref<CurrencyTips>> sLastCurrencyTips;

}  // namespace

void CurrencyTips::Show(int count, Node& target, bool isGem) {
    if (*sLastCurrencyTips) return;
    auto& tip = CreateOverlay<CurrencyTips>("UI/Prefabs/CurrencyTips");
    tip.Init(count, target);
    // For coins the template's own icon stays.
    if (isGem) tip.ccicon_Image->setSprite(UIAtlas::GetSprite("sign_diamond"));
}

void CurrencyTips::Init(int count, Node& target) {
    SampleSound2D::PlayEffect(kSound);
    *sLastCurrencyTips = this;
    mTarget = target;
    cccount_Text->setText("+" + GameManager::KM(count));
    ccroot_Rect->MoveAnchored(Tween::Axis::x, kSlide, kSlideSeconds).With(Ease::outBack).OnRealTime();
    FadeInstead(*ccCurrencyTips_Group, 1, kQuickFadeSeconds);
    const Tween fadeOut = Tween::Fade(*ccCurrencyTips_Group, 0, kQuickFadeSeconds).With(Ease::linear);
    // The wait counts from now and so includes the fade-in: the fade-out starts at 1 s and the
    // node goes at 1.15 s.
    fadeOut.After(kShownSeconds).OnRealTime().Then([this] { node().Destroy(); });
}

void CurrencyTips::OnLateFrame() {
    // If the target goes first, the tip finishes where it was last placed.
    if (mTarget) PlaceOver(node(), mTarget->position());
}

}  // namespace rumble
