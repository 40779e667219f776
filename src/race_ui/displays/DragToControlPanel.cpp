/*
 * Keeps one hint panel under the root canvas, made by the first Show and reused until a fade-out
 * has run to its end. Show starts from a dark tint and eases it to a lighter one, while Hide fades
 * the whole group.
 */
#include "race_ui/displays/DragToControlPanel.h"

#include "engine/core/Run.h"
#include "engine/ui/Group.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/Fades.h"
#include "framework/ui/UiHooks.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

/// As dark as the backdrop of the panel that has just closed.
const Color kTintAtFirst{0.04f, 0.04f, 0.08f, 0.7f};
constexpr float kTintOpacity = 0.3f;
constexpr float kFadeSeconds = 0.3f;

PerRun<Ref<DragToControlPanel>> sInstance;

}  // namespace

void DragToControlPanel::Show() {
    if (!*sInstance) {
        // Add has to run OnCreate at once, for that sets sInstance, which is used right after.
        VeskUtils::Instantiate("UI/Prefabs/DragToControlPanel", &VeskUtils::RootCanvasNode()).Add<DragToControlPanel>();
    }
    (*sInstance)->Dim();
}

void DragToControlPanel::Hide() {
    if (*sInstance) (*sInstance)->FadeOut();
}

void DragToControlPanel::OnCreate() {
    *sInstance = this;
    FillKeyedTexts(node());
}

void DragToControlPanel::Dim() {
    // Stops a fade-out still running, whose end would destroy the panel just shown again.
    Tween::KillAll(*ccDragToControlPanel_Group);
    ccDragToControlPanel_Group->setOpacity(1);
    ccDragToControlPanel_Image->setColor(kTintAtFirst);
    FadeInstead(*ccDragToControlPanel_Image, kTintOpacity, kFadeSeconds);
}

void DragToControlPanel::FadeOut() {
    // The instance stays registered while it fades, so that Show can still bring it back.
    FadeInstead(*ccDragToControlPanel_Group, 0, kFadeSeconds).Then([this] {
        *sInstance = nullptr;
        node().Destroy();
    });
}

}  // namespace rumble
