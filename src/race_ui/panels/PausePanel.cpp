/*
 * Builds the pause popup around the settings dashboard and links its two buttons to the caller's
 * callbacks, one through closing and the other through an event.
 */
#include "race_ui/panels/PausePanel.h"

#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"
#include "meta/settings/SettingDashboard.h"

namespace rumble {

void PausePanel::Create(Node& parent, Callback closeCallback, Callback gobackCallback) {
    auto& panel = VeskUtils::Instantiate("UI/Prefabs/PausePanel", &parent).Add<PausePanel>();
    panel.onClose.Add(std::move(closeCallback));
    panel.onClickMainMenu.Add(std::move(gobackCallback));
}

void PausePanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    SettingDashboard::Create(*ccDashboardNode);
    // Uses the popup's own Close, which the main menu button does not.
    cccontinue_CustomButton->onClick.Add(this, &PausePanel::Close);
    ccmainMenu_CustomButton->onClick.Add(this, &PausePanel::OnClickMainMenu);
}

void PausePanel::OnClickMainMenu() { onClickMainMenu(); }

}  // namespace rumble
