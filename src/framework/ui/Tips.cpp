/*
 * Keeps at most one toast alive through a shared reference. Show creates one only when the
 * reference is empty, then Present fills it, sizes it and restarts its fades. The toast destroys
 * itself after fading out, and the next Show slides in a new one.
 */
#include "framework/ui/Tips.h"

#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/Fades.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kSlideFromX = 128;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kPadding = 64;
constexpr float kHeight = 64;

PerRun<Ref<Tips>> sLastTips;

}  // namespace

void Tips::Show(std::string_view text, float posY, int fontSize, float seconds) {
    if (!*sLastTips) *sLastTips = SlideIn(posY);
    (*sLastTips)->Present(text, fontSize, seconds);
}

Tips& Tips::SlideIn(float posY) {
    Tips& tips = VeskUtils::Instantiate("UI/Prefabs/tips", &VeskUtils::RootCanvasNode()).Add<Tips>();
    tips.ccTips_Group->setOpacity(0);
    tips.node().setLocalPosition({kSlideFromX, posY, 0});
    Tween::MoveLocal(tips.node(), Tween::Axis::x, 0, kSlideSeconds).With(Ease::outBack).OnRealTime();
    return tips;
}

void Tips::Present(std::string_view text, int fontSize, float seconds) {
    ccText_Text->setFontSize(static_cast<float>(fontSize));
    ccText_Text->setText(std::string(text));
    // A long translation shrinks rather than leave the screen.
    const float room = node().parent()->Get<Rect>().width();
    // Measured after the font size and text are set. In a room of 768, text 300 wide gives a box
    // of 364, and text 900 wide gives 768.
    ccTips_Rect->setSize({std::min(ccText_Text->preferredWidth() + kPadding, room), kHeight});
    // This also kills the fade-out that an earlier message left waiting, so it must come before
    // the new one is queued. With 2 seconds, the toast is gone at 2.3.
    FadeInstead(*ccTips_Group, 1, kFadeInSeconds, Ease::outQuad);
    Tween::Fade(*ccTips_Group, 0, kFadeOutSeconds).After(seconds).OnRealTime().Then([this] { node().Destroy(); });
}

}  // namespace rumble
