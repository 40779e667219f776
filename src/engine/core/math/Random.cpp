/*
 * Turns a 64-bit counter into well-mixed 32-bit numbers and scales them to ranges. The functions
 * in Random share one per-run source, so results depend on the seed and on the order of the calls.
 */
#include "engine/core/math/Random.h"

#include "engine/core/Run.h"

namespace rumble {
namespace {

PerRun<RandomSource> sSource;

}  // namespace

// SplitMix64, whose output is well mixed even for seeds as alike as 1, 2 and 3.
uint32_t RandomSource::Next() {
    uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return (bits ^ (bits >> 31)) >> 32;
}

int RandomSource::Int(int low, int high) {
    // An empty range returns without drawing, so it leaves the sequence where it was.
    if (high <= low) return low;
    const uint64_t count = int64_t{high} - low;
    // Scales by the high half of the product: for 1 to 7 the count is 6, and a draw of 0x80000000
    // gives 3, hence 4.
    return static_cast<int>(low + static_cast<int64_t>(Next() * count >> 32));
}

float RandomSource::Float(float low, float high) {
    // A float holds 24 bits exactly, so the fraction stays below 1.
    return low + (high - low) * (static_cast<float>(Next() >> 8) * 0x1p-24f);
}

void Random::Seed(uint64_t seed) { *sSource = RandomSource(seed); }
int Random::Int(int low, int high) { return sSource->Int(low, high); }
float Random::Float(float low, float high) { return sSource->Float(low, high); }

}  // namespace rumble
