#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Hands every table its text, in the player's language.
namespace rumble::ConfigManager {

using LanguageConverter = std::function<std::string(const std::string& language)>;

/// Maps the system's language, in lower case, to the one to load. The last one set decides.
LanguageConverter& onLanguageConvert();

/// Runs once, at the first lookup in any table. Throws when a table is missing, and is not tried again.
void Initialize();
/// Loads again, in the language of this moment.
void Reset();

std::string GetConfigText(std::string_view resourceName);

}  // namespace rumble::ConfigManager
