/*
 * Decides when to ask players whether they like the game, and sends those who do to the store.
 * RateInGame checks the conditions, records the prompt and raises an event with an answer
 * function. The answer leads to the rating page if it is positive, and in both cases to the
 * caller's callback, so the caller's flow resumes only after the answer.
 */
#include "data/GameManager.h"
#include "data/progress/ThemeManager.h"
#include "engine/io/Store.h"
#include "framework/platform/VeskApplication.h"

namespace rumble {
namespace {

constexpr int kMostPrompts = 2;
constexpr int kLevelsPerPrompt = 6;
constexpr std::string_view kTimesKey = "RateInGameTimes";
constexpr std::string_view kLastDayKey = "LastRateInGameDay";

PerRun<GameManager::RatingPrompt> sRatingPrompt;

// Each prompt asks for six more levels than the one before: the first is due from level 6 and the
// second from level 12. The day must also be later than that of the last prompt, so two never fall
// on the same day.
bool IsPromptDue() {
    VeskApplication& app = VeskApplication::Instance();
    const int prompts = GameManager::RateInGameTimes();
    const int level = ThemeManager::Instance().playTimes() + 1;
    return (app.channel() == Channel::android_googleplay || app.CanRateInGame()) && GameManager::ratingsGuide() &&
           GameManager::LastRateInGameDay() < GameManager::nowDay() && prompts < kMostPrompts &&
           level >= kLevelsPerPrompt * (prompts + 1);
}

void SendToStore() {
    // Counting the answer as one more prompt is what ends them.
    GameManager::setRateInGameTimes(GameManager::RateInGameTimes() + 1);
    VeskApplication& app = VeskApplication::Instance();
    if (app.channel() == Channel::ios_appstore) {
        app.RateInGame();
    } else {
        app.RateByUrl();
    }
}

}  // namespace

GameManager::RatingPrompt& GameManager::ratingPrompt() { return *sRatingPrompt; }

void GameManager::RateInGame(Callback callback) {
    // When no prompt is due the callback runs at once, before RateInGame returns.
    if (!IsPromptDue()) return callback();
    // Count and day are saved before the prompt is shown, so one that is never answered still
    // counts. A positive answer to the first prompt raises the count from 1 to 2, which reaches
    // kMostPrompts.
    setRateInGameTimes(RateInGameTimes() + 1);
    setLastRateInGameDay(nowDay());
    ratingPrompt()([callback = std::move(callback)](bool liked) {
        if (liked) SendToStore();
        callback();
    });
}

bool GameManager::ratingsGuide() { return VeskApplication::Instance().GetRemoteBool("ratingsGuide", false); }

int GameManager::RateInGameTimes() { return Store::GetInt(kTimesKey); }
void GameManager::setRateInGameTimes(int times) { Store::SetInt(kTimesKey, times); }

int GameManager::LastRateInGameDay() { return Store::GetInt(kLastDayKey); }
void GameManager::setLastRateInGameDay(int day) { Store::SetInt(kLastDayKey, day); }

}  // namespace rumble
