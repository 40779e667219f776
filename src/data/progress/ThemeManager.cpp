/*
 * Turns the stored count of cleared levels into a theme and a level within it. Construction builds
 * the ring of themes from a list chosen by channel and test group, then `Refresh` walks that ring
 * to the present position. Later changes of the count go through `SavePlayTimes`, which stores it
 * and refreshes, so the position keeps in step with the count.
 */
#include "data/progress/ThemeManager.h"

#include "data/GameManager.h"
#include "data/tables/References.h"
#include "data/tables/levels/ThemeListTemplate.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "framework/platform/ABTestManager.h"
#include "framework/platform/VeskApplication.h"

#include <algorithm>

namespace rumble {
namespace {

constexpr std::string_view kPlayTimesKey = "gamePlayTimes";
/// Beyond any player; a damaged count must leave room to count on.
constexpr int kMostPlayTimes = 100'000'000;
constexpr std::array kMilestoneLevels{10, 15, 20, 28, 35};

std::string_view RegionOf(Channel channel) {
    switch (channel) {
        case Channel::android_googleplay: return "Android_oversea";
        case Channel::ios_appstore: return "iOS_oversea";
        case Channel::ios_pelto: return "iOS_inland";
        default: return "Android_inland";
    }
}

Row<ThemeListTemplate> ChooseThemeList() {
    const std::string key =
        fmt::format("{}_g{}", RegionOf(VeskApplication::Instance().channel()), ABTestManager::Get());
    Log::Info("当前选中的关卡主题列表 =>{}", key);
    return ThemeListTemplate::Require(key);
}

int LevelCount(const Theme& theme) { return static_cast<int>(theme.templateRow()->levelList.size()); }

// Keyed by the count of cleared levels, so the same level met again in a later round starts with
// its own failures.
std::string FailuresKey(int playTimes) { return fmt::format("failedTimes_{}", playTimes); }

void TellPlatform(int level) { VeskApplication::Instance().SetKeyValue2NativeCode("play_lev", std::to_string(level)); }

}  // namespace

ThemeManager& ThemeManager::Instance() {
    static PerRun<ThemeManager> sInstance{[] { return ThemeManager(); }};
    return *sInstance;
}

ThemeManager::ThemeManager() : mPlayTimes(std::clamp(Store::GetInt(kPlayTimesKey), 0, kMostPlayTimes)) {
    // The ring and its level total must exist before `Refresh`, which divides by that total and
    // starts from the first theme.
    BuildRing();
    TellPlatform(mPlayTimes + 1);
    Refresh();
}

void ThemeManager::BuildRing() {
    const Row<ThemeListTemplate> list = ChooseThemeList();
    for (const Row<ThemeTemplate>& row : Required(list->themeList, list->key)) {
        Required(row->levelList, row->key);
        mThemes.emplace_back(row);
    }
    // Linked only once all themes are added, because a growing vector would move them and leave
    // the pointers dangling. The modulo joins the last theme to the first; a single theme follows
    // itself.
    for (size_t index = 0; index < mThemes.size(); ++index) {
        mThemes[index].mNext = &mThemes[(index + 1) % mThemes.size()];
        mTotalLevelCount += LevelCount(mThemes[index]);
    }
    if (mTotalLevelCount == 0) throw Error("the theme list \"{}\" has no levels", list->key);
}

void ThemeManager::Refresh() {
    mCurrentTheme = &mThemes.front();
    // With themes of 10, 15 and 5 levels and 42 cleared, 42 % 30 leaves 12; taking off the first
    // theme's 10 gives index 2 in the second. The remainder is below the total, so the walk ends
    // within one round.
    mCurrentLevelIndexInTheme = mPlayTimes % mTotalLevelCount;
    while (mCurrentLevelIndexInTheme >= LevelCount(*mCurrentTheme)) {
        mCurrentLevelIndexInTheme -= LevelCount(*mCurrentTheme);
        mCurrentTheme = mCurrentTheme->next();
    }
}

const Row<LevelTemplate>& ThemeManager::currentLevel() const {
    return mCurrentTheme->templateRow()->levelList[mCurrentLevelIndexInTheme];
}

int ThemeManager::currentLevelfailedTimes() const { return Store::GetInt(FailuresKey(mPlayTimes)); }
void ThemeManager::setCurrentLevelfailedTimes(int times) { Store::SetInt(FailuresKey(mPlayTimes), times); }

void ThemeManager::CompleteGame() {
    const int cleared = mPlayTimes + 1;
    // The one-based number of the level now ahead: with 8 cleared before this call, `cleared` is 9
    // and `reached` is 10, which tracks "level_10th".
    const int reached = cleared + 1;
    if (std::ranges::count(kMilestoneLevels, reached)) GameManager::TrackMilestone(fmt::format("level_{}th", reached));
    TellPlatform(reached);
    SavePlayTimes(cleared);
}

void ThemeManager::JumpToPreLevel() {
    // At 0 there is no earlier level, and the call does nothing.
    if (mPlayTimes > 0) SavePlayTimes(mPlayTimes - 1);
}

void ThemeManager::SavePlayTimes(int playTimes) {
    mPlayTimes = playTimes;
    Store::SetInt(kPlayTimesKey, playTimes);
    Refresh();
}

}  // namespace rumble
