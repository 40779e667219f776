/*
 * Builds a race when its scene opens: it subscribes to the events, loads the level and its AI
 * riders, puts up the displays and enters challenge or normal mode. The steps hand their results
 * on through members, so mCurrentLevel and mCurrentTheme must be set before the displays, the boss
 * or the host are made. CreateHost ties the player's motorcycle to whatever exists by then: the
 * camera, the blood groove and the boss.
 */
#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/TokenBox.h"
#include "data/progress/ChallengeManager.h"
#include "data/progress/ThemeManager.h"
#include "data/shop/ShopManager.h"
#include "data/tables/References.h"
#include "data/tables/items/HatTemplate.h"
#include "engine/core/files/Resources.h"
#include "engine/core/math/Random.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UIAtlas.h"
#include "race/boss/Boss.h"
#include "race/camera/FollowCamera.h"
#include "race/map/CurvedMapController.h"
#include "race/map/GameWorldMap.h"
#include "race/map/elements/MapElementGem.h"
#include "race/map/elements/MapElementVehicle.h"
#include "race/map/elements/MapElementWalker.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"
#include "race_ui/displays/GameSceneBloodGroove.h"
#include "race_ui/displays/GameSceneLevelInfo.h"

namespace rumble {
namespace {

constexpr std::string_view kPlayersHat = "1002";

/// The selected item at its level, unless one of its kind is on trial: that one rides at its best.
template <class Item>
std::pair<const Item&, int> Equipped(const Item& selected, const ShopData* onTrial) {
    // The cast yields null both for no trial and for an item of another kind. With a weapon on
    // trial, the motorcycle therefore stays at its own level while the weapon rides at maxLevel().
    if (const auto* tried = dynamic_cast<const Item*>(onTrial)) return {*tried, tried->maxLevel()};
    return {selected, selected.level()};
}

/// Loads what first appears in mid-race, where reading it would cost a frame.
void PreloadSurprises() {
    // The folder listing supplies the names, so a file added there is preloaded without a change
    // here: one with the stem "boom" in Effect/ITO becomes Effect/ITO/boom.
    for (const char* folder : {"Effect/ITO", "UI/Prefabs/GameScene"}) {
        for (const auto& file : std::filesystem::directory_iterator(Resources::FileOf(folder, "")))
            Templates::Preload(fmt::format("{}/{}", folder, file.path().stem().string()));
    }
    for (const char* path :
         {"UI/Prefabs/TaskPanel", "UI/Prefabs/UrgentTaskPanel", "Effect/TireTrace", "Entities/Information/emoji"})
        Templates::Preload(path);
}

}  // namespace

GameWorldMap& GameScene::map() const { return *ccMapRoot_GameWorldMap; }

void GameScene::OnCreate() {
    SceneBase::OnCreate();
    FillKeyedTexts(node());
    Subscribe();
    mNearView = ccMainCamera->local();
    PreloadSurprises();
    // Must precede CreateDisplays, which reads the level's type, and the mode set-up, which needs
    // the displays.
    BuildLevel();
    CreateDisplays();
    inChallenge() ? InitChallengeMode() : InitNormalMode();
}

void GameScene::Subscribe() {
    MapElementVehicle::onBeStriked().Add(this, &GameScene::OnVehicleBeStriked);
    MapElementWalker::onBeStriked().Add(this, &GameScene::OnWalkerBeStriked);
    MapElementGem::onHostGetted().Add(this, &GameScene::OnGemHostGetted);
    GameManager::onSensitivityChanged().Add(this, &GameScene::OnSensitivityChanged);
    map().onGameCompleted.Add(this, &GameScene::OnGameCompleted);
    map().onAIBeAttacked.Add(this, &GameScene::OnAIBeAttacked);
    RegistScreenEvent();
}

void GameScene::BuildLevel() {
    mCurrentTheme =
        inChallenge() ? &ChallengeManager::instance().currentTheme() : &ThemeManager::Instance().currentTheme();
    mCurrentLevel =
        inChallenge() ? ChallengeManager::instance().currentLevel() : ThemeManager::Instance().currentLevel();
    mCurrentTheme->SetupGlobalEnvironment();
    mGemRewardCount = mCurrentLevel->gemReward;

    map().Serialize(mCurrentLevel->resPath, true);
    map().InitPlayers(Required(mCurrentLevel->aiList, mCurrentLevel->key));
    // Ranks the AI riders alone; CreateHost sorts again once the player has joined.
    map().SortPlayerRank();
    MarkRevengeTarget();
    CurvedMapController::Append(*ccMainCamera, mCurrentLevel->curvedMap, map().mapLength());
}

void GameScene::MarkRevengeTarget() {
    // The empty check keeps Random::Pick from being asked for an element of nothing. During
    // OnCreate no host exists yet, so the rival is picked among the AI riders.
    if (!GameManager::needRevenge() || map().players().empty() || inChallenge()) return;
    mLastRevengedMotorcycle = Random::Pick(map().players());
    mLastRevengedMotorcycle->MarkRevenged();
}

void GameScene::CreateDisplays() {
    mLevelInfo = GameSceneLevelInfo::Create(*ccTopLayer, mCurrentLevel->type, sceneMode());
    TokenBox::Create(*ccTopLayer);
    // A bonus level leaves mBloodGroove null, which CreateHost checks before it assigns the
    // player.
    if (mCurrentLevel->type != LevelType::bonus) mBloodGroove = GameSceneBloodGroove::Create(*ccTopLayer);
}

void GameScene::InitChallengeMode() {
    ShowSetting();
    UIAtlas::ShowAtOwnSize(ccsetting_CustomButton->node().Get<Image>(), "end_back");
    // CreateDisplays has made the box by now, so instance() can be dereferenced.
    TokenBox::instance()->Hide();
    ccHomePage->setActive(false);
    mHost = CreateHost();
}

void GameScene::CreateBoss() {
    mBoss = Boss::Create(*Random::Pick(Required(mCurrentLevel->bossList, mCurrentLevel->key)));
    // The boss's death ends the race through the same handler as the map's own completion.
    mBoss->onDeath.Add(this, &GameScene::OnGameCompleted);
}

MotorcycleHost& GameScene::CreateHost(const Vec3& pos) {
    const ShopManager& shop = ShopManager::Instance();
    const auto [motor, motorLevel] = Equipped(shop.selectedMotorcycle(), mLastTrialShopData);
    const auto [weapon, weaponLevel] = Equipped(shop.selectedWeapon(), mLastTrialShopData);

    MotorcycleHost& host = MotorcycleHost::Create(*motor.templateRow(), motorLevel, map(),
                                                  mCurrentTheme->templateRow()->defaultTireEffect);
    // A copy of the gain at this moment; later moves of the slider reach the scene through
    // onSensitivityChanged.
    host.mcf_horizontal_sensitivity = GameManager::sensitivityValue();
    // Height is dropped: a pos of (2, 5, 30) puts the host at (2, 0, 30) and stores 30 as the
    // start.
    host.node().setPosition({pos.x, 0, pos.z});
    mHostStartPosZ = pos.z;
    host.player()->SetWeapon(*weapon.templateRow(), weaponLevel);
    if (motor.templateRow()->canDress) host.player()->setHat(HatTemplate::Tem(kPlayersHat).get());
    ListenToHost(host);

    ccFollowCamera_FollowCamera->Target = host.node();
    if (mBloodGroove) mBloodGroove->player = host;
    // Only a boss that already exists gets the host as its target, so CreateBoss has to run before
    // CreateHost. The rider's weapon is set but hidden in such a race.
    if (mBoss) {
        mBoss->target = host.node();
        host.player()->setWeaponVisiable(false);
    }
    map().SortPlayerRank();
    return host;
}

void GameScene::ListenToHost(MotorcycleHost& host) {
    host.onHangTimeEnter.Add(this, &GameScene::OnHangTimeEnter);
    host.onHangTimeExit.Add(this, &GameScene::OnHangTimeExit);
    host.onBeAttacked.Add(this, &GameScene::OnHostBeAttacked);
    host.onAccelerate.Add(this, &GameScene::OnHostAccelerate);
    host.onTriggerAttack.Add(this, &GameScene::OnHostTriggerAttack);
    host.onStrikeAI.Add(this, &GameScene::OnHostStrikeAI);
    host.onHitObstacle.Add(this, &GameScene::OnHitObstacle);
    host.onStartJump.Add(this, &GameScene::OnHostStartJump);
    host.onGetRocket.Add(this, &GameScene::OnGetRocket);
    host.player()->onGunAttackOver.Add(this, &GameScene::OnGunAttackOver);
}

}  // namespace rumble
