#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rumble {

/// Reads a fuzzer's bytes as edits to a sound document. Starting the game is too slow to be spent on
/// inputs that the first check turns away.
class Mangler {
public:
    explicit Mangler(std::span<const uint8_t> bytes) : mBytes(bytes) {}

    /// Below `count`.
    size_t Choose(size_t count);
    /// Spends the remaining bytes on replacing words and numbers by awkward ones, by others, or by raw bytes.
    std::string Mangle(std::string text);

private:
    std::string Replacement(std::string_view text);
    std::string_view ChooseWord(std::string_view text);

    std::span<const uint8_t> mBytes;
    uint64_t mState = 0;
};

}  // namespace rumble
