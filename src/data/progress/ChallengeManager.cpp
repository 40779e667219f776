/*
 * Runs the challenge from its start through its levels to the unpaid reward, with its progress in
 * the store so that it survives a restart. Start resets the run, Complete moves to the next level,
 * and both Stop and the last win go through End, which leaves the number of levels won. The state
 * is not saved itself but derived from the running flag and that number. Only the level index is
 * also held in memory, and setLevelIndex keeps both copies equal.
 */
#include "data/progress/ChallengeManager.h"

#include "data/GameManager.h"
#include "data/game/RemoteNumbers.h"
#include "data/tables/References.h"
#include "engine/io/Store.h"

#include <algorithm>

namespace rumble {
namespace {

constexpr int kContinuesPerRun = 3;

constexpr std::string_view kLevelIndexKey = "challengeLevelIndex";
constexpr std::string_view kChallengingKey = "isChallenging";
constexpr std::string_view kContinuesKey = "remainingChallengeTimes";
constexpr std::string_view kCompletedKey = "completedLevelCount";

// Failures are counted per level, by index, and Start does not reset them.
std::string FailuresKey(int levelIndex) { return fmt::format("ChallengefailedTimes_{}", levelIndex); }

// Refuses a configuration without levels. The rest of the class relies on this: with at least one
// level, the range 0 to levelCount() - 1 is valid and currentLevel() has something to return.
Row<ActivityChallengeTemplate> ConfiguredChallenge() {
    const Row<ActivityChallengeTemplate>& row = GameManager::config().activityChallenge;
    if (!row || !row->theme || row->theme->levelList.empty()) throw Error("the challenge run has no levels");
    Required(row->theme->levelList, row->theme->key);
    return row;
}

}  // namespace

ChallengeManager& ChallengeManager::instance() {
    static PerRun<ChallengeManager> sInstance{[] { return ChallengeManager(); }};
    return *sInstance;
}

// The theme is built from mTemplate, so mTemplate must stay declared before mCurrentTheme, as
// members are initialised in the order of declaration.
ChallengeManager::ChallengeManager() : mTemplate(ConfiguredChallenge()), mCurrentTheme(mTemplate->theme) {
    // Goes through the setter because the saved index may lie beyond the end of a theme that now
    // has fewer levels; the corrected index is saved again.
    setLevelIndex(Store::GetInt(kLevelIndexKey));
}

// The running flag comes first. Once a run is over, the state stays at rewards until the count of
// won levels is set back to 0.
ChallengeManager::State ChallengeManager::state() const {
    if (isChallenging()) return State::challenging;
    return completedLevelCount() > 0 ? State::rewards : State::waitChallenge;
}

int ChallengeManager::cost() const { return RemoteNumbers::kChallengeCost.Read(); }

int ChallengeManager::levelCount() const { return static_cast<int>(mTemplate->theme->levelList.size()); }
const Row<LevelTemplate>& ChallengeManager::currentLevel() const { return mTemplate->theme->levelList[mLevelIndex]; }

void ChallengeManager::setLevelIndex(int index) {
    mLevelIndex = std::clamp(index, 0, levelCount() - 1);
    Store::SetInt(kLevelIndexKey, mLevelIndex);
}

bool ChallengeManager::isChallenging() const { return Store::GetInt(kChallengingKey) == 1; }
void ChallengeManager::setIsChallenging(bool challenging) { Store::SetInt(kChallengingKey, challenging); }

int ChallengeManager::remainingTimes() const { return Store::GetInt(kContinuesKey); }
void ChallengeManager::setRemainingTimes(int times) { Store::SetInt(kContinuesKey, times); }

int ChallengeManager::completedLevelCount() const { return Store::GetInt(kCompletedKey); }
void ChallengeManager::setCompletedLevelCount(int count) { Store::SetInt(kCompletedKey, count); }

int ChallengeManager::currentLevelfailedTimes() const { return Store::GetInt(FailuresKey(mLevelIndex)); }
void ChallengeManager::setCurrentLevelfailedTimes(int times) { Store::SetInt(FailuresKey(mLevelIndex), times); }

// Does not charge the cost; that is left to the caller.
void ChallengeManager::Start() {
    setLevelIndex(0);
    setRemainingTimes(kContinuesPerRun);
    setIsChallenging(true);
    setCompletedLevelCount(0);
}

// The index counts from 0, so it equals the number of levels already won: giving up on index 2
// leaves two to be paid. Giving up on the first level leaves 0, and the state returns to
// waitChallenge.
void ChallengeManager::Stop() { End(mLevelIndex); }
void ChallengeManager::Continue() { setRemainingTimes(remainingTimes() - 1); }

void ChallengeManager::Complete() {
    // Worked out before the index moves, because setLevelIndex holds it to the last level. In a
    // theme of five, winning index 4 gives 5 while the index stays at 4; counting from the index
    // afterwards would miss the final win.
    const int won = mLevelIndex + 1;
    setLevelIndex(won);
    if (won == levelCount()) End(won);
}

void ChallengeManager::End(int levelsWon) {
    setIsChallenging(false);
    setCompletedLevelCount(levelsWon);
}

}  // namespace rumble
