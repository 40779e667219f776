/*
 * Fades a single shared dialog in and out: Show creates it when there is none, and Hide destroys
 * it once its fade has ended.
 */
#include "framework/ui/WaittingDialog.h"

#include "engine/ui/Group.h"
#include "framework/ui/Fades.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kFadeSeconds = 0.3f;

PerRun<Ref<WaittingDialog>> sInstance;

}  // namespace

void WaittingDialog::Show() {
    if (!*sInstance) *sInstance = VeskUtils::Instantiate("Prefabs/WaittingDialog").Add<WaittingDialog>();
    FadeInstead(*(*sInstance)->mCanvasGroup, 1, kFadeSeconds, Ease::outQuad);
}

void WaittingDialog::Hide() {
    WaittingDialog* dialog = sInstance->get();
    if (!dialog) return;
    FadeInstead(*dialog->mCanvasGroup, 0, kFadeSeconds, Ease::outQuad).Then([dialog] { dialog->node().DestroyNow(); });
}

void WaittingDialog::OnCreate() {
    node().KeepAcrossScenes();
    // It starts invisible, so that the fade in Show has a range to run through.
    mCanvasGroup->setOpacity(0);
}

}  // namespace rumble
