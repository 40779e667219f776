/*
 * Keeps the player's coins, gems and flags, each as one Currency that the public functions forward
 * to. The store holds the balance, and no copy is kept in memory. Adding or reducing changes the
 * stored balance, raises the change event and then reports to analytics, while setting a balance
 * directly skips the report.
 */
#include "data/GameManager.h"
#include "engine/core/math/Math.h"
#include "engine/io/Store.h"

namespace rumble {
namespace {

// One balance with its store key, its name in analytics and its starting amount. The keys are
// views, so the text behind them must outlive the object; the literals used below do.
class Currency {
public:
    Currency(std::string_view key, std::string_view trackedName, int initial)
        : mKey(key), mTrackedName(trackedName), mInitial(initial) {}

    Event<int> onChanged;

    // The starting amount stands in while nothing is saved and is not itself written, so until the
    // first change a new configuration value changes the balance too.
    int balance() const { return Store::GetInt(mKey, mInitial); }

    void setBalance(int balance) {
        // Saved before the event, so a handler that asks for the balance gets the new one.
        Store::SetInt(mKey, balance);
        onChanged(balance);
    }

    void Add(int count, std::string_view reason) {
        Change(count);
        GameManager::TrackGetCoins(mTrackedName, reason, count, balance());
    }

    void Reduce(int count, std::string_view reason) {
        // Widened before the sign is turned, because the lowest int has no positive counterpart in
        // 32 bits. The count is given as a positive number and is not compared with the balance
        // here.
        Change(-int64_t{count});
        GameManager::TrackCostCoins(mTrackedName, reason, count, balance());
    }

private:
    // Added up in 64 bits, where the sum of a balance and a count cannot overflow, and only then
    // brought back to an int.
    void Change(int64_t amount) { setBalance(HeldToInt(int64_t{balance()} + amount)); }

    std::string_view mKey;
    std::string_view mTrackedName;
    int mInitial;
};

// The starting amounts come from config(), which throws before Init, so coins and gems must not be
// touched earlier. Flags start at 0 and need no configuration.
PerRun<Currency> sCoins{[] { return Currency("coin", "coin", GameManager::config().initialCoin); }};
// Saved as "gem" but reported as "diamond"; changing the first would lose sight of saved balances.
PerRun<Currency> sGems{[] { return Currency("gem", "diamond", GameManager::config().initialGem); }};
PerRun<Currency> sFlags{[] { return Currency("flag", "flag", 0); }};

}  // namespace

int GameManager::coin() { return sCoins->balance(); }
void GameManager::setCoin(int balance) { sCoins->setBalance(balance); }
void GameManager::AddCoin(int count, std::string_view reason) { sCoins->Add(count, reason); }
void GameManager::ReduceCoin(int count, std::string_view reason) { sCoins->Reduce(count, reason); }
Event<int>& GameManager::onCoinChanged() { return sCoins->onChanged; }

int GameManager::gem() { return sGems->balance(); }
void GameManager::setGem(int balance) { sGems->setBalance(balance); }
void GameManager::AddGem(int count, std::string_view reason) { sGems->Add(count, reason); }
void GameManager::ReduceGem(int count, std::string_view reason) { sGems->Reduce(count, reason); }
Event<int>& GameManager::onGemChanged() { return sGems->onChanged; }

int GameManager::flag() { return sFlags->balance(); }
void GameManager::setFlag(int balance) { sFlags->setBalance(balance); }
void GameManager::AddFlag(int count, std::string_view reason) { sFlags->Add(count, reason); }
void GameManager::ReduceFlag(int count, std::string_view reason) { sFlags->Reduce(count, reason); }
Event<int>& GameManager::onFlagChanged() { return sFlags->onChanged; }

}  // namespace rumble
