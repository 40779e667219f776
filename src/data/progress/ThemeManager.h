#pragma once

#include "data/progress/Theme.h"

namespace rumble {

/// The count of cleared levels, and the level that it selects in the endless ring of themes.
class ThemeManager {
public:
    static ThemeManager& Instance();
    ThemeManager(const ThemeManager&) = delete;

    /// Levels cleared.
    int playTimes() const { return mPlayTimes; }
    /// How often the player has gone round all the levels.
    int cycleIndex() const { return mPlayTimes / mTotalLevelCount; }

    const std::vector<Theme>& themes() const { return mThemes; }
    const Theme& currentTheme() const { return *mCurrentTheme; }
    const Row<LevelTemplate>& currentLevel() const;
    int currentLevelIndexInTheme() const { return mCurrentLevelIndexInTheme; }

    int currentLevelfailedTimes() const;
    void setCurrentLevelfailedTimes(int times);

    /// Counts the current level as cleared.
    void CompleteGame();
    void JumpToPreLevel();

private:
    ThemeManager();

    void BuildRing();
    void SavePlayTimes(int playTimes);
    void Refresh();

    std::vector<Theme> mThemes;
    int mTotalLevelCount = 0;
    int mPlayTimes = 0;
    const Theme* mCurrentTheme = nullptr;
    int mCurrentLevelIndexInTheme = 0;
};

}  // namespace rumble
