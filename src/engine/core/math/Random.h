#pragma once

#include "engine/core/Error.h"

#include <cstdint>
#include <iterator>

namespace rumble {

/// A small generator that gives the same numbers for a seed with every compiler and library.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : mState(seed) {}

    /// From `low` up to, but not including, `high`; `low` when there is nothing between.
    int Int(int low, int high);
    float Float(float low = 0, float high = 1);

private:
    uint32_t Next();

    uint64_t mState;
};

/// The game's one source of chance. What only decorates the picture has a `RandomSource` of its own.
namespace Random {

void Seed(uint64_t seed);
/// From `low` up to, but not including, `high`.
int Int(int low, int high);
float Float(float low = 0, float high = 1);

template <class List>
decltype(auto) Pick(List&& list) {
    if (std::empty(list)) throw Error("there is nothing to pick from");
    return list[Int(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace rumble
