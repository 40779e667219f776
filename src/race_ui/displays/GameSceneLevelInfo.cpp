/*
 * Creates the race's overlay and keeps its bars and texts current. OnCreate closes the four views,
 * SetType opens the one for the time before the start, and Play replaces it with the boss's or the
 * race's view. OnFrame polls the boss, the map and the host whichever view is open, and the health
 * bar and the rank react only to a change.
 */
#include "race_ui/displays/GameSceneLevelInfo.h"

#include "data/GameManager.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/Motions.h"
#include "framework/ui/UiHooks.h"
#include "framework/util/VeskUtils.h"
#include "race/boss/Boss.h"
#include "race/map/GameWorldMap.h"
#include "race/rider/MotorcycleHost.h"
#include "race_ui/displays/Gauges.h"

namespace rumble {
namespace {

const Vec3 kRankJolt{12, 0, 0};

}  // namespace

GameSceneLevelInfo& GameSceneLevelInfo::Create(Node& parent, LevelType type, SceneMode sceneMode) {
    auto& info = VeskUtils::Instantiate("UI/Prefabs/GameScene/GameSceneLevelInfo", &parent).Add<GameSceneLevelInfo>();
    // Must follow Add, whose OnCreate would otherwise close the view that SetType opens.
    info.SetType(type, sceneMode);
    return info;
}

void GameSceneLevelInfo::OnCreate() {
    // The views are active in the template so that their texts are filled.
    FillKeyedTexts(node());
    for (const auto* view : {&cclaunchNode, &ccchallengeNode, &ccinGameNode, &ccbossNode}) (*view)->setActive(false);
}

void GameSceneLevelInfo::Play() {
    cclaunchNode->setActive(false);
    ccchallengeNode->setActive(false);
    (mLevelType == LevelType::boss ? ccbossNode : ccinGameNode)->setActive(true);
}

void GameSceneLevelInfo::Show() { ccGameSceneLevelInfo_Group->setOpacity(1); }

void GameSceneLevelInfo::Hide() { ccGameSceneLevelInfo_Group->setOpacity(0); }

void GameSceneLevelInfo::OnFrame() {
    if (mLevelType == LevelType::boss) return FollowBoss();
    if (gameWorldMap) ccgameProgress_Image->setFill(gameWorldMap->gameProgress());
    // On a bonus level the same text can hold the line from DressAsBonus, which a rank would
    // overwrite.
    if (mLevelType == LevelType::normal && host) FollowRank();
}

void GameSceneLevelInfo::FollowBoss() {
    // A boss that is gone leaves an empty bar.
    if (!boss) return ccbossHp_Image->setFill(0);
    // Stores the new health and compares the old one in a single step. The initial -1 lets the
    // first reading through.
    if (std::exchange(mLastBossHP, boss->HP()) == boss->HP()) return;
    ccbossHp_Image->setFill(Share(boss->HP(), boss->templateRow().maxHP));
    Jolt(*ccbossHpBG, kHealthJolt);
}

void GameSceneLevelInfo::FollowRank() {
    if (std::exchange(mLastRank, host->rank) == host->rank) return;
    ccdescription_Text->setText(GameManager::GetRank(host->rank));
    Jolt(ccdescription_Text->node(), kRankJolt);
}

}  // namespace rumble
