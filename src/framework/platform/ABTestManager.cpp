/*
 * Draws a player's group by weight, keeps it in `Store` under "abtest_" and the test's name, and
 * mirrors it into a map for this run. Readers look at the map alone, so a test has to be set in
 * each run before `Get`, even when its group is already stored. The overloads without a name end
 * up in the named ones through `autoName`.
 */
#include "framework/platform/ABTestManager.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/math/Random.h"
#include "engine/io/Device.h"
#include "engine/io/Store.h"

#include <numeric>

namespace rumble::ABTestManager {
namespace {

/// This run's group of each test.
PerRun<std::map<std::string, int>> sFunctions;

/// The number of weights when none of them has a chance.
int Draw(const std::vector<int>& weights) {
    // Each weight is taken off in turn until the rest fits. With weights {1, 3} and a draw of 2,
    // group 0 leaves 1, which is below 3, so the group is 1.
    int left = Random::Int(0, std::accumulate(weights.begin(), weights.end(), 0));
    int group = 0;
    while (group < std::ssize(weights) && left >= weights[group]) left -= weights[group++];
    return group;
}

}  // namespace

std::string autoName() { return fmt::format("v{}", Device::applicationVersion()); }

void SetWithWeights(const std::string& name, const std::vector<int>& weights) {
    const std::string key = "abtest_" + name;
    const int stored = Store::GetInt(key, -1);
    // A stored 3 is drawn again once the test has only two weights; new weights of the same count
    // move nobody.
    if (!Store::Has(key) || stored < 0 || stored >= std::ssize(weights)) Store::SetInt(key, Draw(weights));
    Fixed(name, Store::GetInt(key));
}

void SetWithWeights(const std::vector<int>& weights) { SetWithWeights(autoName(), weights); }
void Set(const std::string& name, int variantCount) { SetWithWeights(name, std::vector<int>(variantCount, 1)); }
void Set(int variantCount) { Set(autoName(), variantCount); }
void Fixed(const std::string& name, int value) { (*sFunctions)[name] = value; }

int Get(const std::string& name) {
    if (!sFunctions->contains(name)) throw Error("the A/B test \"{}\" has not been set", name);
    return sFunctions->at(name);
}

int Get() { return Get(autoName()); }
std::string abtValue() { return fmt::format("{}.{}", autoName(), Get()); }

std::string ToString() {
    std::vector<std::string> assignments;
    for (const auto& [name, group] : *sFunctions) assignments.push_back(fmt::format("{}-{}", name, group));
    return fmt::format("{}", fmt::join(assignments, ","));
}

void Log(std::string_view log) { rumble::Log::Info("<color=#FFFF00>{}</color>", log); }

}  // namespace rumble::ABTestManager
