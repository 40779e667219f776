#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace rumble {

/// A quantity beyond 64 bits, never negative: `value` / 10^9 times 1000 to the power of `step`.
/// What has no result throws: a negative or non-finite factor, a division by zero, a step past 65535.
struct MegaNumber {
    static constexpr std::array<uint64_t, 7> pow1000{
        1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000, 1'000'000'000'000'000, 1'000'000'000'000'000'000};
    /// The power of 1000 that scales the mantissa.
    static constexpr int precision = 3;

    static MegaNumber zero() { return {}; }
    /// Reads what `ToString` writes.
    static MegaNumber Parse(std::string_view s);

    MegaNumber() = default;
    MegaNumber(float mantissa, uint16_t step);
    explicit MegaNumber(std::string_view s) : MegaNumber(Parse(s)) {}

    std::string ToString() const;
    /// The mantissa, to three decimals.
    float floatValue() const;
    int currentStep() const { return step; }

    /// Brings the mantissa within 1 to 1000.
    MegaNumber& Fixed();
    MegaNumber& Add(MegaNumber b);
    /// Stops at zero.
    MegaNumber& subtract(MegaNumber b);
    MegaNumber& multiply(float v);
    MegaNumber& divide(float v);

    friend MegaNumber operator+(MegaNumber a, MegaNumber b) { return a.Add(b); }
    friend MegaNumber operator-(MegaNumber a, MegaNumber b) { return a.subtract(b); }
    friend MegaNumber operator*(MegaNumber a, float v) { return a.multiply(v); }
    friend MegaNumber operator*(float v, MegaNumber a) { return a.multiply(v); }
    friend MegaNumber operator/(MegaNumber a, float v) { return a.divide(v); }

    bool operator==(const MegaNumber&) const = default;
    /// Both must be normalised.
    std::strong_ordering operator<=>(const MegaNumber& b) const {
        return step != b.step ? step <=> b.step : value <=> b.value;
    }

    uint64_t value = 0;
    uint16_t step = 0;
};

}  // namespace rumble

template <>
struct std::hash<rumble::MegaNumber> {
    size_t operator()(const rumble::MegaNumber& number) const { return number.value << 16 ^ number.step; }
};
