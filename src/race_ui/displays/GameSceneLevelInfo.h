#pragma once

#include "data/tables/levels/LevelTemplate.h"
#include "engine/scene/Child.h"
#include "race/SceneMode.h"

namespace rumble {

class Boss;
class GameWorldMap;
class Group;
class Image;
class Motorcycle;
class MotorcycleHost;
class Rect;
class Text;

/// The race's overlay. Before the start it shows where the level stands among the others; after it,
/// the progress and the place, or the boss's health, and whom the player has just hit.
class GameSceneLevelInfo final : public Component {
public:
    static GameSceneLevelInfo& Create(Node& parent, LevelType type, SceneMode sceneMode);

    /// Changes to the race's view, for good.
    void Play();
    /// At once. A hidden overlay keeps up with the race.
    void Show();
    void Hide();
    /// The host has just hit this computer rider.
    void ShowAttackAI(const Motorcycle& ai);

    // What it watches; each may be empty.

    Ref<GameWorldMap> gameWorldMap;
    Ref<MotorcycleHost> host;
    Ref<Boss> boss;

private:
    void OnCreate() override;
    void OnFrame() override;
    void FollowBoss();
    void FollowRank();

    // GameSceneLevelInfoLaunch.cpp
    void SetType(LevelType type, SceneMode sceneMode);
    void InitChallengeInfo();
    void DressAsBonus();
    void InitThemeLevelInfo();

    // GameSceneLevelInfoHits.cpp
    void FlyDamage(int damage, const Vec3& from);
    void BringInAIBox();
    void DismissAIBox(bool fatal);

    Child<Group> ccGameSceneLevelInfo_Group{this};
    Child<Node> cclaunchNode{this, "launchNode"};
    Child<Text> cclevel_Text{this, "level"};
    Child<Rect> cclevelInfoBg_Rect{this, "levelInfoBg"};
    Child<Image> cccurrentThemeIcon_Image{this, "currentThemeIcon"};
    Child<Image> ccnextThemeIcon_Image{this, "nextThemeIcon"};
    Child<Node> cclevelNodes{this, "levelNodes"};
    Child<Node> ccchallengeNode{this, "challengeNode"};
    Child<Text> ccchallengeTimes_Text{this, "challengeTimes"};
    Child<Node> ccchallengeLevelsNode{this, "challengeLevelsNode"};
    Child<Node> ccbossNode{this, "bossNode"};
    Child<Node> ccbossHpBG{this, "bossHpBG"};
    Child<Image> ccbossHp_Image{this, "bossHp"};
    Child<Node> ccinGameNode{this, "inGameNode"};
    Child<Image> ccgameProgressBg_Image{this, "gameProgressBg"};
    Child<Image> ccgameProgress_Image{this, "gameProgress"};
    Child<Text> cclevelIndex_Text{this, "levelIndex"};
    Child<Text> ccdescription_Text{this, "description"};
    Child<Rect> ccaiInfoBox_Rect{this, "aiInfoBox"};
    Child<Group> ccaiInfoBox_Group{this, "aiInfoBox"};
    Child<Text> ccaiName_Text{this, "aiName"};
    Child<Image> ccaiHp_Image{this, "aiHp"};
    Child<Image> ccaiDeathLine_Image{this, "aiDeathLine"};

    LevelType mLevelType = LevelType::normal;
    bool mAIInfoIsShow = false;
    int mLastRank = -1;
    int mLastBossHP = -1;
};

}  // namespace rumble
