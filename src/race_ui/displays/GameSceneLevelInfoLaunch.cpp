/*
 * Fills the overlay for the time before the start. SetType, called from Create, remembers the
 * level's type and then takes one of two ways: a challenge gets its own view with the remaining
 * attempts, and anything else gets the theme's view, with the level's number, two theme icons and
 * a strip of marks, one for each level of the theme. The marks are coloured by their distance from
 * the current level.
 */
#include "data/GameManager.h"
#include "data/progress/ChallengeManager.h"
#include "data/progress/ThemeManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/UIAtlas.h"
#include "framework/util/VeskUtils.h"
#include "meta/ChallengeLevelsInfo.h"
#include "race_ui/displays/GameSceneLevelInfo.h"

namespace rumble {
namespace {

constexpr float kMarkSpacing = 20;
/// The strip's room for the two themes' icons.
constexpr float kStripPadding = 240;
constexpr float kSpecialMarkGrowth = 12;
const Color kClearedMark = ColorFromBytes(121, 255, 65);
const Color kCurrentMark = ColorFromBytes(255, 200, 0);
const Vec3 kTagSwingDegrees{0, 0, 16};
constexpr float kTagSwingSeconds = 1;

/// Bonus and boss levels stand taller and wear a badge.
void DressMark(Image& mark, LevelType type, int levelsAhead) {
    // Below 0 the level lies behind the current one, 0 is the current one, and above 0 it is still
    // to come and stays white.
    mark.setColor(levelsAhead < 0 ? kClearedMark : levelsAhead == 0 ? kCurrentMark : kWhite);
    Node& tag = mark.node().DirectChild("tag");
    // The template brings a badge along, which a normal level has no use for.
    if (type == LevelType::normal) return tag.DestroyNow();
    mark.rect().setHeight(mark.rect().height() + kSpecialMarkGrowth);
    UIAtlas::ShowAtOwnSize(tag.Get<Image>(), type == LevelType::bonus ? "home_leveldiamond" : "home_levelboss");
    // Only the current level's badge swings, and it does so without end.
    if (levelsAhead == 0) Tween::PunchRotation(tag, kTagSwingDegrees, kTagSwingSeconds).Looping(Tween::kForever);
}

void AddMarks(Node& strip, const Rows<LevelTemplate>& levels, int current) {
    const int count = static_cast<int>(levels.size());
    for (int index = 0; index < count; ++index) {
        Node& mark = VeskUtils::Instantiate("UI/Prefabs/GameScene/levelNode", &strip);
        // Centres the row on the strip: five levels stand at -40, -20, 0, 20 and 40, four at -30,
        // -10, 10 and 30. Dividing by 2.0f keeps the half step that an even count needs.
        mark.setLocalPosition({kMarkSpacing * (index - (count - 1) / 2.0f), 0, 0});
        DressMark(mark.Get<Image>(), levels[index]->type, index - current);
    }
}

}  // namespace

void GameSceneLevelInfo::SetType(LevelType type, SceneMode sceneMode) {
    // Stored before the challenge branch returns, because Play and OnFrame go by the type in a
    // challenge too.
    mLevelType = type;
    if (sceneMode == SceneMode::challenge) return InitChallengeInfo();
    if (type == LevelType::bonus) DressAsBonus();
    // The count starts at 0 and is shown from 1, the same number that InitThemeLevelInfo puts in
    // the launch view.
    if (type == LevelType::normal) cclevelIndex_Text->setText(std::to_string(ThemeManager::Instance().playTimes() + 1));
    InitThemeLevelInfo();
}

void GameSceneLevelInfo::InitChallengeInfo() {
    const ChallengeManager& run = ChallengeManager::instance();
    ccchallengeNode->setActive(true);
    ccchallengeTimes_Text->setText(GameManager::GetText("@26023", run.remainingTimes()));
    cclevelIndex_Text->setText(std::to_string(run.levelIndex() + 1));
    ChallengeLevelsInfo::Create(*ccchallengeLevelsNode);
}

void GameSceneLevelInfo::DressAsBonus() {
    UIAtlas::ShowAtOwnSize(*ccgameProgressBg_Image, "game_bar_base2");
    UIAtlas::ShowAtOwnSize(*ccgameProgress_Image, "game_bar_top1");
    ccdescription_Text->setText(GameManager::GetText("@19001"));
    // In place of the level's number.
    node().Descendant("bonusIcon").setActive(true);
}

void GameSceneLevelInfo::InitThemeLevelInfo() {
    const ThemeManager& themes = ThemeManager::Instance();
    const ThemeTemplate& theme = *themes.currentTheme().templateRow();
    cclaunchNode->setActive(true);
    cclevel_Text->setText(GameManager::GetText("@2022", themes.playTimes() + 1));
    cccurrentThemeIcon_Image->setSprite(UIAtlas::GetSprite(theme.icon));
    ccnextThemeIcon_Image->setSprite(UIAtlas::GetSprite(themes.currentTheme().next()->templateRow()->icon));
    // Uses the spacing of AddMarks, so the background grows with the row: ten levels make it 440
    // wide.
    cclevelInfoBg_Rect->setWidth(kMarkSpacing * theme.levelList.size() + kStripPadding);
    AddMarks(*cclevelNodes, theme.levelList, themes.currentLevelIndexInTheme());
}

}  // namespace rumble
