#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text routines, none of which depends on the locale.
namespace rumble {

using FormatArgument = std::variant<int64_t, double, std::string_view>;

/// Fills the placeholders of a text that came from data: "{0}", "{1:00}", "{0:d2}", "{0:0.#}".
/// "{{" and "}}" stand for braces. Throws on a malformed text or a missing argument.
std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    return FormatList(text, std::initializer_list<FormatArgument>{FormatArgument(args)...});
}

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string_view Trimmed(std::string_view text);
/// Changes the letters A to Z only.
std::string Lowercase(std::string_view text);

/// The number that the whole text spells, apart from white space around it and a leading plus.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace rumble
