#pragma once

#include "engine/core/files/Files.h"

#include <functional>
#include <string>
#include <string_view>

namespace rumble {

/// The languages that a device can report. `Chinese` is Chinese in a script that it does not name.
enum class Language {
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Unknown
};

/// The machine that the game runs on.
namespace Device {

/// The same in every run on this machine, and of no use to any other application.
std::string identifier();
/// The system's name and version.
std::string operatingSystem();
std::string model();

Language language();
/// Replaces the system's language for this run.
void setLanguage(Language language);
/// The language of a locale such as "zh" in "TW".
Language LanguageOfLocale(std::string_view code, std::string_view region);

std::string_view applicationId();
std::string_view applicationVersion();

/// Whether a cable or Wi-Fi connection is up.
bool onLocalNetwork();
/// Replaces the system's answer for this run.
void setOnLocalNetwork(bool connected);

/// Opens a web or store link in the browser or store. Any other link is refused, with a warning.
bool OpenLink(const std::string& link);
/// Replaces the system's way of opening links for this run.
void setLinkOpener(std::function<bool(const std::string&)> opener);

/// Where this user's copy of the game keeps its files.
FilePath UserFolder();

}  // namespace Device
}  // namespace rumble
