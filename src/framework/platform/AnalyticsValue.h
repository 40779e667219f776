#pragma once

#include "engine/core/Format.h"
#include "engine/core/Names.h"

#include <concepts>
#include <string>
#include <vector>

namespace rumble {

/// A parameter of an analytics event, in the form in which it is sent.
class AnalyticsValue {
public:
    AnalyticsValue(std::convertible_to<std::string_view> auto const& text) : mText(std::string_view(text)) {}
    AnalyticsValue(std::integral auto number) : mText(std::to_string(number)) {}
    AnalyticsValue(std::floating_point auto number) : mText(Format("{0}", static_cast<double>(number))) {}
    AnalyticsValue(bool flag) : mText(flag ? "True" : "False") {}

    template <class Enum>
    requires std::is_enum_v<Enum> AnalyticsValue(Enum member) : mText(EnumName(member)) {}

    const std::string& text() const { return mText; }

private:
    std::string mText;
};

/// Sent in this order.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace rumble
