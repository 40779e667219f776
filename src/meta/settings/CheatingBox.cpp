/*
 * Wires the panel's buttons, found by node name, to actions that add currency or step the level. A
 * step changes ThemeManager and the shown number at once, but the scene is reloaded only on
 * closing, so several steps cost one reload.
 */
#include "meta/settings/CheatingBox.h"

#include "data/GameManager.h"
#include "data/progress/ThemeManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"
#include "race/SceneMode.h"

namespace rumble {

void CheatingBox::Create() {
    VeskUtils::Instantiate("UI/Prefabs/CheatingBox", &VeskUtils::RootCanvasNode()).Add<CheatingBox>();
}

void CheatingBox::OnCreate() {
    node().Descendant("close").Get<CustomButton>().onClick.Add(this, &CheatingBox::OnClickClose);
    // The names are built from the amount: 1000 needs buttons called addcoin1000 and addgem1000 in
    // the prefab.
    for (const int amount : {100, 1000, 10000}) {
        Wire(Format("addcoin{0}", amount), [amount] { GameManager::AddCoin(amount, "cheating"); });
        Wire(Format("addgem{0}", amount), [amount] { GameManager::AddGem(amount, "cheating"); });
    }
    Wire("addflag100", [] { GameManager::AddFlag(100, "cheating"); });
    Wire("nextLevel", [this] { OnClickNextLevel(); });
    Wire("preLevel", [this] { OnClickPreLevel(); });
    RefreshLevel();
}

void CheatingBox::Wire(std::string_view button, Callback action) {
    node().Descendant(button).Get<Button>().onClick.Add(std::move(action));
}

// The count starts at 0, so 4 games played show level 5.
void CheatingBox::RefreshLevel() { cclevel_Text->setText(Format("第{0}关", ThemeManager::Instance().playTimes() + 1)); }

void CheatingBox::OnClickNextLevel() {
    mNeedReloadScene = true;
    ThemeManager::Instance().CompleteGame();
    RefreshLevel();
}

void CheatingBox::OnClickPreLevel() {
    mNeedReloadScene = true;
    ThemeManager::Instance().JumpToPreLevel();
    RefreshLevel();
}

// The mark is not taken back, so a step forward and one back still reload.
void CheatingBox::OnClickClose() { mNeedReloadScene ? RaceMode::Reload() : node().Destroy(); }

}  // namespace rumble
