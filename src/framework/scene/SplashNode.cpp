/*
 * Shows the logo page and, on inland channels, a health notice after it, then calls `done`. One
 * channel skips the splash, and there `done` runs before Show returns.
 */
#include "framework/scene/SplashNode.h"

#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"
#include "framework/platform/VeskApplication.h"

namespace rumble {
namespace {

constexpr float kPageSeconds = 2;
constexpr float kFadeSeconds = 0.3f;
constexpr float kLogoGrowth = 1.06f;
constexpr float kLogoGrowthSeconds = 3;

bool IsInland(Channel channel) {
    using enum Channel;
    return channel == ios_pelto || channel == android_pelto || channel == android_vivo || channel == android_oppo ||
           channel == android_xiaomi;
}

template <class Page>
void ShowPage(Page& page, Callback done) {
    // The fade waits 0.3 seconds and takes 0.3, so the page is fully visible at 0.6. The second
    // tween serves as a timer: it calls `done` at 2 seconds, counted from the start.
    Tween::Fade(page, 1, kFadeSeconds).After(kFadeSeconds);
    Tween::Fade(page, 1, 0).After(kPageSeconds).Then(std::move(done));
}

}  // namespace

void SplashNode::Show(Callback done) {
    const Channel channel = VeskApplication::Instance().channel();
    if (channel == Channel::android_brox) return done();

    Tween::Scale(cclogoNode_Group->node(), Vec3(kLogoGrowth), kLogoGrowthSeconds);
    if (IsInland(channel)) return ShowPage(*cclogoNode_Group, [this, done] { ShowHealthTips(done); });
    cccindralLogo_Rect->setAnchoredPosition({0, 0});
    ccquessaLogo->setActive(false);
    ShowPage(*cclogoNode_Group, std::move(done));
}

// The logo's fade-out takes as long as ShowPage waits before its fade-in, so the two pages do not
// overlap.
void SplashNode::ShowHealthTips(Callback done) {
    Tween::Fade(*cclogoNode_Group, 0, kFadeSeconds);
    ShowPage(*cchealthTips_Text, std::move(done));
}

}  // namespace rumble
