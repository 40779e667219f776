/*
 * Reads and writes settings through one shared JSON object. Getters take a copy of the value and
 * check its type before converting it; Serialize swaps the whole object for another one.
 */
#include "framework/util/VeskJsonPrefs.h"

#include "engine/core/Error.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Run.h"

namespace rumble::VeskJsonPrefs {
namespace {

PerRun<std::shared_ptr<Json>> sJsonRoot{[] { return std::make_shared<Json>(Json::object()); }};

Json& Root() { return **sJsonRoot; }
// Tested first, because indexing a missing key would insert it with null, and a mere read would
// change the store.
Json ValueOf(const std::string& key) { return Root().contains(key) ? Root()[key] : Json(); }

}  // namespace

int GetInt(const std::string& key, int defaultValue) {
    const Json value = ValueOf(key);
    // Compared as a double, so that a wide integer such as 3000000000 gives the default instead of
    // being cut to 32 bits.
    const bool fits = value.is_number_integer() && value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX;
    return fits ? value.get<int>() : defaultValue;
}

float GetFloat(const std::string& key, float defaultValue) {
    const Json value = ValueOf(key);
    // A whole number written without a decimal point, such as 3, is an integer in JSON and gives
    // the default.
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

std::string GetString(const std::string& key, std::string_view defaultValue) {
    const Json value = ValueOf(key);
    return value.is_string() ? value.get<std::string>() : std::string(defaultValue);
}

void SetInt(const std::string& key, int value) { Root()[key] = value; }
void SetFloat(const std::string& key, float value) { Root()[key] = value; }
void SetString(const std::string& key, std::string_view value) { Root()[key] = value; }

void DeleteKey(const std::string& key) {
    if (Root().contains(key)) Root()[key] = nullptr;
}

// Empties the object in place, so a caller that shares it sees it emptied too.
void Clear() { Root().clear(); }
std::string ToJson() { return Root().dump(); }
void Serialize(std::string_view json) { Serialize(std::make_shared<Json>(ParseJson(json))); }

void Serialize(std::shared_ptr<Json> jsonData) {
    if (!jsonData || !jsonData->is_object()) throw Error("settings must be a JSON object");
    *sJsonRoot = std::move(jsonData);
}

}  // namespace rumble::VeskJsonPrefs
