/*
 * Does arithmetic on a 64-bit mantissa and a power of 1000. The operations compute at the larger
 * step or in double, and then pass through Normalised, which restores the range that comparison
 * relies on. The constructor and Parse store what they are given, so their results may need Fixed
 * before they are compared.
 */
#include "framework/util/MegaNumber.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace rumble {
namespace {

constexpr int kBase = 1000;
constexpr uint64_t kUnit = MegaNumber::pow1000[MegaNumber::precision];
constexpr float kLargestMantissa = 999.999f;

// From seven steps on the divisor would be 10^21, more than any 64-bit value, so the quotient is
// 0.
uint64_t ShiftedDown(uint64_t value, size_t steps) {
    return steps < MegaNumber::pow1000.size() ? value / MegaNumber::pow1000[steps] : 0;
}

MegaNumber Normalised(uint64_t value, int step) {
    for (; value >= kUnit * kBase; ++step) value /= kBase;
    // Half of step 2, 500000000, becomes 500000000000 at step 1. At step 0 the same value would
    // need step -1, so a quantity below 1 ends as zero.
    for (; value != 0 && value < kUnit; --step) value *= kBase;
    if (value == 0 || step < 0) return {};
    if (step > UINT16_MAX) throw Error("the number is too large");
    MegaNumber number;
    number.value = value;
    number.step = step;
    return number;
}

MegaNumber Truncated(double value, int step) {
    // As a double, UINT64_MAX rounds up to 2^64, which no longer fits the cast in Normalised's
    // argument; hence the test includes equality.
    for (; value >= static_cast<double>(UINT64_MAX); ++step) value /= kBase;
    return Normalised(static_cast<uint64_t>(value), step);
}

void RequireFactor(float factor) {
    if (!std::isfinite(factor) || factor < 0) throw Error("a number cannot be scaled by {}", factor);
}

}  // namespace

MegaNumber::MegaNumber(float mantissa, uint16_t step) : step(step) {
    if (std::isnan(mantissa)) throw Error("the mantissa is no number");
    // The sign is dropped and infinity is capped, which keeps the value below 10^12.
    value = static_cast<uint64_t>(std::min(std::abs(mantissa), kLargestMantissa) * static_cast<float>(kUnit));
}

MegaNumber MegaNumber::Parse(std::string_view s) {
    const size_t split = s.find('_');
    const auto value = ParseNumber<uint64_t>(s.substr(0, split));
    // Without a '_', npos + 1 wraps to 0, so this substr is still valid and the test below reports
    // the error.
    const auto step = ParseNumber<uint16_t>(s.substr(split + 1));
    if (split == std::string_view::npos || !value || !step) throw Error("{:?} is no number like 1500000000_2", s);
    MegaNumber number;
    number.value = *value;
    number.step = *step;
    return number;
}

std::string MegaNumber::ToString() const { return fmt::format("{0}_{1}", value, step); }

float MegaNumber::floatValue() const {
    const uint64_t whole = value / kUnit;
    // Cut off, not rounded: 1234567890 gives 1 and 234, so 1.234.
    const uint64_t thousandths = value % kUnit / (kUnit / kBase);
    return static_cast<float>(whole) + static_cast<float>(thousandths) / kBase;
}

MegaNumber& MegaNumber::Fixed() { return *this = Normalised(value, step); }

MegaNumber& MegaNumber::Add(MegaNumber b) {
    const auto [small, large] = std::minmax(*this, b);
    // 1.5 at step 2 plus 500 at step 1: the 500000000000 shrinks to 500000000, and the sum is
    // 2000000000, or 2 at step 2.
    const uint64_t added = ShiftedDown(small.value, large.step - small.step);
    if (added > UINT64_MAX - large.value)
        return *this = Truncated(static_cast<double>(large.value) + added, large.step);
    return *this = Normalised(large.value + added, large.step);
}

MegaNumber& MegaNumber::subtract(MegaNumber b) {
    if (b >= *this) return *this = zero();
    const size_t steps = step - b.step;
    if (steps >= pow1000.size()) return *this;
    // With normalised operands the shifted value is never the larger one. The minimum keeps others
    // from wrapping below zero.
    return *this = Normalised(value - std::min(value, ShiftedDown(b.value, steps)), step);
}

MegaNumber& MegaNumber::multiply(float v) {
    RequireFactor(v);
    // An int can pass 65535 here, which Normalised then turns into an error instead of a wrapped
    // step.
    int steps = step;
    for (; v > kBase; ++steps) v /= kBase;
    return *this = Truncated(static_cast<double>(value) * v, steps);
}

MegaNumber& MegaNumber::divide(float v) {
    RequireFactor(v);
    if (v == 0) throw Error("a number cannot be divided by zero");
    // 1.5 at step 2 divided by 3 gives 500000000, which is normalised to 500 at step 1.
    return *this = Truncated(static_cast<double>(value) / v, step);
}

}  // namespace rumble
