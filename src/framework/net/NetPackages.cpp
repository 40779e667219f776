/*
 * Turns received text into package values, and throws an `Error` for text that doesn't fit instead
 * of falling back to a default. The numeric conversions share one template, and the JSON text
 * overload parses its input and hands the document to the other overload.
 */
#include "framework/net/NetPackages.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/JsonDocument.h"

namespace rumble {
namespace {

// The target type sets the range: "300" is fine for `To_int` but throws in `To_byte`.
template <class Number>
Number NumberIn(std::string_view text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number) throw Error("{:?} is no number in range", text);
    return *number;
}

}  // namespace

void INetPackage::SerializeFromJson(const std::string& jsonString) { SerializeFromJson(ParseJson(jsonString)); }

double StringConvertPackege::To_double(std::string_view text) const { return NumberIn<double>(text); }
float StringConvertPackege::To_float(std::string_view text) const { return NumberIn<float>(text); }
uint8_t StringConvertPackege::To_byte(std::string_view text) const { return NumberIn<uint8_t>(text); }
int64_t StringConvertPackege::To_long(std::string_view text) const { return NumberIn<int64_t>(text); }
int StringConvertPackege::To_int(std::string_view text) const { return NumberIn<int>(text); }

bool StringConvertPackege::To_bool(std::string_view text) const {
    // Case and outer blanks don't matter, so " True " is true, while "1" and an empty text throw.
    // The message quotes the text as it came.
    const std::string word = Lowercase(Trimmed(text));
    if (word != "true" && word != "false") throw Error("{:?} is neither true nor false", text);
    return word == "true";
}

}  // namespace rumble
