/*
 * Reads and writes small player settings: guide steps, steering sensitivity, the revenge flag and
 * the real-name flag. All but the last go straight to the store on every call, so no cached copy
 * can fall out of step. The real-name flag lives only in a per-run value. Changes to sensitivity
 * and to the real-name flag are announced through events that carry no value, so handlers have to
 * read the new state back.
 */
#include "data/GameManager.h"
#include "engine/core/math/Math.h"
#include "engine/io/Store.h"

namespace rumble {
namespace {

// Ties a guide step's store key to the number reported for it. The store holds the opposite of
// what callers pass: 0 means still pending and 1 means done, so setPending(false) writes 1. Keep
// this inversion, or players' saved progress would flip.
struct GuideStep {
    std::string_view key;
    eTrackGuideType tracked;

    bool pending() const { return Store::GetInt(key) == 0; }

    void setPending(bool pending) const {
        Store::SetInt(key, !pending);
        // Reported on every call, whichever way the step is set and even if it has not changed.
        GameManager::TrackGuide(tracked);
    }
};

constexpr GuideStep kTrial{"guideFirstTrial", eTrackGuideType::trialstick};
constexpr GuideStep kTrialGet{"guideFirstTrialGet", eTrackGuideType::getstick};
constexpr GuideStep kBuy{"guideFirstBuy", eTrackGuideType::buystick};
constexpr GuideStep kUse{"guideFirstUse", eTrackGuideType::usestick};
constexpr GuideStep kUpgrade{"guideFirstUpgrade", eTrackGuideType::upgradestick};
constexpr GuideStep kClickChallenge{"guideFirstClickChallenge", eTrackGuideType::clickchallenge};

constexpr std::string_view kSensitivityKey = "SensitivityFactor";
constexpr float kDefaultSensitivity = 0.5f;
constexpr std::string_view kRevengeKey = "needRevenge";

PerRun<Event<>> sOnSensitivityChanged;
PerRun<Event<>> sOnRealNameVerifiedStateChanged;
PerRun<bool> sNeedRealNameVerified;

}  // namespace

bool GameManager::guideFirstTrial() { return kTrial.pending(); }
bool GameManager::guideFirstTrialGet() { return kTrialGet.pending(); }
bool GameManager::guideFirstBuy() { return kBuy.pending(); }
bool GameManager::guideFirstUse() { return kUse.pending(); }
bool GameManager::guideFirstUpgrade() { return kUpgrade.pending(); }
bool GameManager::guideFirstClickChallenge() { return kClickChallenge.pending(); }

void GameManager::setGuideFirstTrial(bool pending) { kTrial.setPending(pending); }
void GameManager::setGuideFirstTrialGet(bool pending) { kTrialGet.setPending(pending); }
void GameManager::setGuideFirstBuy(bool pending) { kBuy.setPending(pending); }
void GameManager::setGuideFirstUse(bool pending) { kUse.setPending(pending); }
void GameManager::setGuideFirstUpgrade(bool pending) { kUpgrade.setPending(pending); }
void GameManager::setGuideFirstClickChallenge(bool pending) { kClickChallenge.setPending(pending); }

float GameManager::sensitivityFactor() { return Store::GetFloat(kSensitivityKey, kDefaultSensitivity); }

void GameManager::setSensitivityFactor(float factor) {
    // Held to 0 to 1 on writing, since sensitivityValue uses it as the position between the
    // configured limits.
    Store::SetFloat(kSensitivityKey, Clamp01(factor));
    onSensitivityChanged()();
}

float GameManager::sensitivityValue() {
    // With limits of 1 and 3, the default factor of 0.5 gives 2.
    return Lerp(config().Sensitivity_min, config().Sensitivity_max, sensitivityFactor());
}

Event<>& GameManager::onSensitivityChanged() { return *sOnSensitivityChanged; }

bool GameManager::needRevenge() { return Store::GetInt(kRevengeKey) == 1; }
void GameManager::setNeedRevenge(bool need) { Store::SetInt(kRevengeKey, need); }

bool GameManager::needRealNameVerified() { return *sNeedRealNameVerified; }

void GameManager::setNeedRealNameVerified(bool need) {
    *sNeedRealNameVerified = need;
    // Raised after the value is set, so that handlers see the new one; it is raised even when the
    // value stays the same.
    onRealNameVerifiedStateChanged()();
}

Event<>& GameManager::onRealNameVerifiedStateChanged() { return *sOnRealNameVerifiedStateChanged; }

}  // namespace rumble
