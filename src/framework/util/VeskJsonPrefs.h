#pragma once

#include "engine/core/Json.h"

#include <memory>
#include <string>
#include <string_view>

/// Settings in one JSON object, kept in memory only. A getter gives its default for a value of another type.
namespace rumble::VeskJsonPrefs {

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, std::string_view defaultValue = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string_view value);

/// The key keeps its place, with the value null.
void DeleteKey(const std::string& key);
void Clear();

std::string ToJson();
/// Replaces the store. Anything but an object throws, and changes nothing.
void Serialize(std::string_view json);
/// The same with a value, which the store then shares with the caller.
void Serialize(std::shared_ptr<Json> jsonData);

}  // namespace rumble::VeskJsonPrefs
