/*
 * Polls the player's health in each frame and, when it has changed, updates the number, the fill
 * and the shake together. Show and Hide only fade the group, so a hidden bar goes on following.
 */
#include "race_ui/displays/GameSceneBloodGroove.h"

#include "data/tables/items/MotorcycleAttributeTemplate.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/Fades.h"
#include "framework/ui/Motions.h"
#include "framework/util/VeskUtils.h"
#include "race/rider/Motorcycle.h"
#include "race_ui/displays/Gauges.h"

namespace rumble {

GameSceneBloodGroove& GameSceneBloodGroove::Create(Node& parent) {
    return VeskUtils::Instantiate("UI/Prefabs/GameScene/GameSceneBloodGroove", &parent).Add<GameSceneBloodGroove>();
}

void GameSceneBloodGroove::Show() { FadeInstead(*ccGameSceneBloodGroove_Group, 1, kQuickFadeSeconds); }

void GameSceneBloodGroove::Hide() { FadeInstead(*ccGameSceneBloodGroove_Group, 0, kQuickFadeSeconds); }

void GameSceneBloodGroove::OnFrame() {
    // Without this test the jolt would start anew in each frame.
    if (!player || player->HP == mLastHP) return;
    mLastHP = player->HP;
    ccHP_Text->setText(std::to_string(mLastHP));
    // Health of 30 out of 120 fills 0.25 of the bar.
    ccHPImage_Image->setFill(Share(mLastHP, player->attribute().maxHP));
    Jolt(*ccrootNode, kHealthJolt);
}

}  // namespace rumble
