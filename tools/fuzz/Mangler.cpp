/*
 * Turns bytes into choices, and choices into edits of a text. While bytes remain, Mangle makes one
 * edit after another: Replacement picks what to put in, then ChooseWord picks the word that gives
 * way. Both draw on Choose, which carries its state from call to call, so the same bytes and text
 * give the same result only while the order of the calls stays the same.
 */
#include "fuzz/Mangler.h"

#include "engine/core/Json.h"

#include <algorithm>
#include <cctype>

namespace rumble {
namespace {

constexpr size_t kByteValues = 256;
constexpr size_t kWordsPerName = 4;
/// Nested arrays: as deep as any JSON may be, and twice as deep as what once overflowed the fuzz build's stack.
std::string Nest(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

const std::vector<std::string>& AwkwardWords() {
    // Many sit at the edge of a number type or just past it: 4294967301 is 2^32 + 5, which becomes
    // 5 when cut to 32 bits.
    static const std::vector<std::string> words{"0",
                                                "1",
                                                "-1",
                                                "99",
                                                "100000",
                                                "2147483647",
                                                "-2147483648",
                                                "4294967301",
                                                "9223372036854775807",
                                                "-9223372036854775808",
                                                "0.0",
                                                "-1.5",
                                                "1e9",
                                                "3e38",
                                                "-3e38",
                                                "1e-40",
                                                "nan",
                                                "",
                                                "null",
                                                "true",
                                                "false",
                                                "[]",
                                                "{}",
                                                "{0}",
                                                Nest(kJsonDepthLimit),
                                                Nest(20'000),
                                                "../..",
                                                "../../../../../../../.."};
    return words;
}

// The parameter is unsigned because edits put in raw bytes, and isdigit is undefined for a
// negative char.
bool IsDigit(unsigned char letter) { return std::isdigit(letter); }
bool IsInWord(unsigned char letter) { return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_'; }

}  // namespace

size_t Mangler::Choose(size_t count) {
    // Stirred, so that a few bytes reach all over a long document.
    constexpr uint64_t kStir = 0x9e3779b97f4a7c15;
    // Adding 1 keeps a zero state from staying zero on zero bytes. Once the bytes run out the
    // state still moves on, so an edit that is under way can finish. The upper half is used
    // because the low bits of a product depend only on the low bits of its factors.
    mState = (mState + 1 + (mBytes.empty() ? 0 : mBytes.front())) * kStir;
    mBytes = mBytes.subspan(mBytes.empty() ? 0 : 1);
    return count > 0 ? (mState >> 32) % count : 0;
}

std::string Mangler::Mangle(std::string text) {
    // Each pass spends at least one byte, so the loop ends.
    while (!mBytes.empty()) {
        const std::string replacement = Replacement(text);
        const std::string_view word = ChooseWord(text);
        text.replace(word.data() - text.data(), word.size(), replacement);
    }
    return text;
}

std::string Mangler::Replacement(std::string_view text) {
    const std::vector<std::string>& awkward = AwkwardWords();
    // With 28 awkward words the choice is 0 to 29: up to 27 is one of them, 28 copies a word of
    // the text, and 29 gives a single raw byte.
    const size_t choice = Choose(awkward.size() + 2);
    if (choice < awkward.size()) return awkward[choice];
    if (choice == awkward.size()) return std::string(ChooseWord(text));
    return {static_cast<char>(Choose(kByteValues))};
}

std::string_view Mangler::ChooseWord(std::string_view text) {
    // Mostly numbers: a wrong name is turned away at once.
    const auto wanted = Choose(kWordsPerName) == 0 ? IsInWord : IsDigit;
    // In {"gem": 241} a start at offset 9 finds the 4, and the loop steps back to take 241 whole.
    // With nothing wanted ahead the search stops at the end, and the result is the text's last
    // word if it ends in one, or else an empty view there, so that the replacement is appended.
    auto first = std::find_if(text.begin() + Choose(text.size()), text.end(), wanted);
    while (first != text.begin() && IsInWord(first[-1])) --first;
    return {first, std::find_if_not(first, text.end(), IsInWord)};
}

}  // namespace rumble
