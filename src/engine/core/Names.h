#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

// The names of types and enumerators as the compiler spells them, so that no list repeats them.
namespace rumble {
namespace detail {

constexpr int kFirstEnumValue = -1;
constexpr int kEnumValueCount = 64;

/// Takes "name" from "... = scope::name]". A value with no enumerator is spelled as a cast, and has none.
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": ") + 1);
    return name.find(')') == std::string_view::npos ? name : std::string_view();
}

template <auto Value>
constexpr auto ValueName() {
    return LastName(__PRETTY_FUNCTION__);
}

template <class Enum>
constexpr auto kEnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{ValueName<static_cast<Enum>(Index + kFirstEnumValue)>()...};
}
(std::make_integer_sequence<int, kEnumValueCount>());

}  // namespace detail

template <class T>
constexpr auto TypeName() {
    return detail::LastName(__PRETTY_FUNCTION__);
}

/// The name of a member of an `enum class` with values from -1 to 62; empty for any other value.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const unsigned index = static_cast<unsigned>(value) - detail::kFirstEnumValue;
    return index < detail::kEnumValueCount ? detail::kEnumNames<Enum>[index] : std::string_view();
}

/// The member whose name `same` finds equal to `name`.
template <class Enum, class Same = std::equal_to<>>
constexpr std::optional<Enum> ParseEnum(std::string_view name, Same same = {}) {
    for (int index = 0; index < detail::kEnumValueCount && !name.empty(); ++index) {
        if (same(detail::kEnumNames<Enum>[index], name)) return static_cast<Enum>(index + detail::kFirstEnumValue);
    }
    return std::nullopt;
}

}  // namespace rumble
