#pragma once

#include "data/progress/Theme.h"
#include "data/tables/rewards/ActivityChallengeTemplate.h"

namespace rumble {

/// The challenge run: one theme's levels in a row, on a few continues. All of it is saved at once.
class ChallengeManager {
public:
    /// In `rewards` a run has ended and its won levels wait to be paid.
    enum class State { waitChallenge, challenging, rewards };

    static ChallengeManager& instance();

    State state() const;
    /// The flags that a run costs.
    int cost() const;

    const Row<ActivityChallengeTemplate>& currentChallengeTemplate() const { return mTemplate; }
    const Theme& currentTheme() const { return mCurrentTheme; }
    const Row<LevelTemplate>& currentLevel() const;

    int levelIndex() const { return mLevelIndex; }
    /// Holds the index within the theme's levels.
    void setLevelIndex(int index);
    bool isChallenging() const;
    void setIsChallenging(bool challenging);
    /// Continues left.
    int remainingTimes() const;
    void setRemainingTimes(int times);
    /// Levels won in the finished run and not yet paid.
    int completedLevelCount() const;
    void setCompletedLevelCount(int count);
    int currentLevelfailedTimes() const;
    void setCurrentLevelfailedTimes(int times);

    void Start();
    /// The player gives up.
    void Stop();
    /// Uses up a continue.
    void Continue();
    /// The current level is won.
    void Complete();

private:
    ChallengeManager();

    int levelCount() const;
    void End(int levelsWon);

    Row<ActivityChallengeTemplate> mTemplate;
    Theme mCurrentTheme;
    int mLevelIndex = 0;
};

}  // namespace rumble
