/*
 * Guards an end-of-race panel so that taps and advert answers compete for one decision, and the
 * first to claim it wins.
 */
#include "race_ui/panels/RaceEndPanel.h"

#include "data/GameManager.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

void RaceEndPanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    // Panels without such a text are left as they are.
    if (auto* decline = VeskUtils::FindComponent<Text>(node(), "nothanks"))
        decline->setText(GameManager::GetText("@12005"));
}

bool RaceEndPanel::Decide() {
    if (std::exchange(mDecided, true)) return false;
    for (CustomButton* button : node().AllBelow<CustomButton>()) button->setEnabled(false);
    return true;
}

void RaceEndPanel::DecideByAdvert(eAdsTag placement, Callback watched, Callback failed) {
    const auto answered = [this, watched = std::move(watched), failed = std::move(failed)](bool earned) {
        if (mDecided) return;
        // Asks earned first, so a failed advert does not use up the decision.
        earned&& Decide() ? watched() : failed();
    };
    GameManager::PlayRewardsVideoAds(placement, WhileAlive(answered));
}

}  // namespace rumble
