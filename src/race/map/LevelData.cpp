#include "race/map/LevelData.h"

#include "engine/core/Error.h"
#include "engine/core/JsonDocument.h"

#include <cmath>
#include <limits>

namespace rumble::LevelData {
namespace {

/// How many levels of nesting get a line for each member: the document's keys, and their lists' entries.
constexpr int kSpreadDepth = 2;

template <class Test>
const Json& Value(const Json& entry, const char* key, std::string_view kind, Test isOfKind) {
    if (!entry.contains(key)) throw Error("\"{}\" is missing", key);
    const Json& value = entry[key];
    if (!isOfKind(value)) throw Error("\"{}\" must be {}, not {}", key, kind, value.dump());
    return value;
}

template <class Number>
bool Fits(const Json& value) {
    const auto wide = value.get<double>();
    return wide >= std::numeric_limits<Number>::lowest() && wide <= std::numeric_limits<Number>::max();
}

std::string RealText(double value) {
    std::string text = fmt::format("{:.15G}", value);
    // The documents spell out one more power of ten than printf's general format does.
    if (text.ends_with("E-05")) {
        text = fmt::format("{:.19f}", value);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

std::string TextAt(const Json& value, int depth) {
    if (value.is_number_float()) return RealText(value.get<double>());
    if (!value.is_structured() || value.empty()) return value.dump();

    const auto lineAt = [&](int indent) { return depth < kSpreadDepth ? "\n" + std::string(2 * indent, ' ') : " "; };
    std::string members;
    for (const auto& [key, member] : value.items()) {
        members += (members.empty() ? "" : ",") + lineAt(depth + 1);
        members += (value.is_object() ? Json(key).dump() + ": " : "") + TextAt(member, depth + 1);
    }
    members += lineAt(depth);
    return value.is_object() ? "{" + members + "}" : "[" + members + "]";
}

}  // namespace

int Integer(const Json& entry, const char* key) {
    return Value(entry, key, "an integer", [](const Json& it) { return it.is_number_integer() && Fits<int>(it); });
}

float Real(const Json& entry, const char* key) {
    return Value(entry, key, "a real", [](const Json& it) { return it.is_number_float() && Fits<float>(it); });
}

const std::string& String(const Json& entry, const char* key) {
    return Value(entry, key, "a string", std::mem_fn(&Json::is_string)).get_ref<const std::string&>();
}

const Json& Array(const Json& entry, const char* key) {
    return Value(entry, key, "an array", std::mem_fn(&Json::is_array));
}

int Degrees(float angle) {
    // An angle a hair below 0 reads back as nearly 360, which must not be written as a whole turn.
    constexpr int kWholeTurn = 360;
    return static_cast<int>(std::lrint(angle)) % kWholeTurn;
}

std::string Text(const Json& document) { return TextAt(document, 0) + "\n"; }

}  // namespace rumble::LevelData
