/*
 * Fills text templates and holds the small text helpers. FormatList scans the text once, copies
 * plain characters and hands what stands between braces to Fill, which picks the argument and has
 * Spell write it. A number with a pattern first becomes a whole count of units of its last decimal
 * place, so rounding is over before the digits are written and the point is put in.
 */
#include "engine/core/Format.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

namespace rumble {
namespace {

/// A number pattern: "00.0#" has two whole digits and one to two decimals.
struct Digits {
    int whole = 0;
    int fewestDecimals = 0;
    int mostDecimals = 0;
};

// "d3" asks for three whole digits; a bare "d", or a width that does not fit a byte, for one. In
// the other form a '#' before the point adds nothing.
Digits ReadPattern(std::string_view pattern) {
    if (pattern.starts_with('d') || pattern.starts_with('D')) {
        return {.whole = ParseNumber<uint8_t>(pattern.substr(1)).value_or(1)};
    }
    if (pattern.find_first_not_of("0#.") != std::string_view::npos)
        throw Error("unknown number pattern \"{}\"", pattern);
    const size_t point = std::min(pattern.find('.'), pattern.size());
    // Without a point, `point` is the pattern's size, and substr throws for a start beyond that.
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return {zeros(pattern.substr(0, point)), zeros(decimals), static_cast<int>(decimals.size())};
}

/// Rounds to the seven digits that a float has first, so that 0.95f counts as a half and goes up.
long double InSmallestUnits(double value, int decimals) {
    // For 0.95f and one decimal the product is about 9.4999999, which prints as 9.5 and so rounds
    // to 10.
    const double scaled = *ParseNumber<double>(fmt::format("{:.7g}", value * std::pow(10.0, decimals)));
    return std::round(scaled);
}

std::string Spell(long double units, const Digits& digits) {
    // Under "0.0#", 5 units are padded to "005" and end as "0.05"; 150 units lose one zero and end
    // as "1.5".
    std::string text = fmt::format("{:0{}.0f}", std::abs(units), std::max(1, digits.whole + digits.mostDecimals));
    int decimals = digits.mostDecimals;
    for (; decimals > digits.fewestDecimals && text.ends_with('0'); --decimals) text.pop_back();
    if (decimals > 0) text.insert(text.end() - decimals, '.');
    // A negative that rounded to zero is not below zero, so it gets no minus.
    return units < 0 ? "-" + text : text;
}

std::string Spell(const FormatArgument& argument, std::string_view pattern) {
    if (const auto* text = std::get_if<std::string_view>(&argument)) return std::string(*text);
    const auto* integer = std::get_if<int64_t>(&argument);
    if (pattern.empty()) return integer ? std::to_string(*integer) : fmt::format("{:.7G}", std::get<double>(argument));
    const Digits digits = ReadPattern(pattern);
    // An integer skips the seven-digit rounding: 5 under "0.0" is 50 units, then "5.0".
    return Spell(integer ? *integer * std::pow(10.0L, digits.mostDecimals)
                         : InSmallestUnits(std::get<double>(argument), digits.mostDecimals),
                 digits);
}

std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const auto index = ParseNumber<size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) throw Error("no argument for {{{}}}", placeholder);
    return Spell(arguments[*index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (at + 1 < text.size() && text[at + 1] == letter) {
            result += text[++at];
        } else {
            const size_t close = text.find('}', at);
            // A lone '}' finds itself, which makes `close` equal to `at`.
            if (close == at || close == std::string_view::npos) throw Error("unmatched brace in \"{}\"", text);
            result += Fill(text.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
    return result;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // "a,b," split at "," thus ends with an empty piece. The pieces are views, valid only as long
    // as the caller's text.
    pieces.push_back(text);
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    // When nothing but white space was there, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}  // namespace rumble
