/*
 * Chooses the player's language and gives each table the matching text. Every table lookup calls
 * Initialize, which does its work once until Reset clears the flag; parsing waits until a table is
 * itself looked up. Reset consults the converter again.
 */
#include "data/tables/ConfigManager.h"

#include "data/tables/AllTables.h"
#include "engine/core/files/Resources.h"
#include "engine/io/Device.h"

namespace rumble::ConfigManager {
namespace {

/// A language with tables of its own, whose names end in "_" and `name`.
struct Variant {
    std::string_view name;
    bool hasComboBanners = false;
};

constexpr Variant kVariants[] = {{"Chinese", true}, {"ChineseTraditional", true},
                                 {"Korean", true},  {"French"},
                                 {"German"},        {"Japanese"},
                                 {"Portuguese"},    {"Russian"}};

PerRun<bool> sInitialized;
PerRun<LanguageConverter> sLanguageConverter;

std::string ChooseLanguage() {
    std::string language = Lowercase(EnumName(Device::language()));
    // Merges all Chinese variants, so the ChineseTraditional tables load only if the converter
    // returns "chinesetraditional".
    if (language.find("chinese") != std::string::npos) language = "chinese";
    return onLanguageConvert() ? onLanguageConvert()(language) : language;
}

template <class Record>
std::string ResourceName(std::string_view language) {
    for (const Variant& variant : kVariants) {
        const bool translated =
            std::same_as<Record, StringTemplate> || (std::same_as<Record, CombKillTemplate> && variant.hasComboBanners);
        if (translated && Lowercase(variant.name) == language)
            return fmt::format("{}_{}", TypeName<Record>(), variant.name);
    }
    // With "french", StringTemplate gets the suffix "_French", but CombKillTemplate ends here
    // because French has no combo banners.
    return std::string(TypeName<Record>());
}

}  // namespace

LanguageConverter& onLanguageConvert() { return *sLanguageConverter; }

void Initialize() {
    // Set before loading, so a table lookup inside the converter returns here instead of
    // recursing.
    if (std::exchange(*sInitialized, true)) return;
    const std::string language = ChooseLanguage();
    AllTables::ForEach([&]<class Record>() { Record::SetSerializeCsv(GetConfigText(ResourceName<Record>(language))); });
}

void Reset() {
    *sInitialized = false;
    Initialize();
}

std::string GetConfigText(std::string_view resourceName) { return Resources::Read(resourceName, ".txt"); }

}  // namespace rumble::ConfigManager
