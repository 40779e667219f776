#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Puts the player into one group of an A/B test by weighted chance, and keeps them there.
/// Without a name each operation means the test `autoName`.
namespace rumble::ABTestManager {

/// "v" and the application's version, so that each version starts a new test.
std::string autoName();

/// Keeps the stored group while it is one of the weights', or draws one.
void SetWithWeights(const std::string& name, const std::vector<int>& weights);
void SetWithWeights(const std::vector<int>& weights);
/// The same with even chances.
void Set(const std::string& name, int variantCount);
void Set(int variantCount);
/// Chooses the group for this run only.
void Fixed(const std::string& name, int value);

/// Throws for a test that this run has not set.
int Get(const std::string& name);
int Get();
/// The label of the player's group, as in "v1.2.0.3".
std::string abtValue();

/// Every assignment of this run, as in "v1.2.0-3,shop-0".
std::string ToString();
void Log(std::string_view log);

}  // namespace rumble::ABTestManager
