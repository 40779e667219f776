/*
 * Answers questions about the machine, the user's language and the application from environment
 * variables, system files and calls to the kernel and SDL. Language, network state and link
 * opening first consult `sReplacements`, which the setters fill for one run, and turn to the
 * system only where nothing was set. Nothing is cached, so each query reads its source afresh.
 */
#include "engine/io/Device.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

namespace rumble::Device {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

// Chinese is missing here because its code alone does not settle the script; `LanguageOfLocale`
// handles it before it searches this table.
constexpr std::pair<std::string_view, Language> kLanguageCodes[] = {
    {"en", Language::English},    {"fr", Language::French},   {"de", Language::German},
    {"it", Language::Italian},    {"ja", Language::Japanese}, {"ko", Language::Korean},
    {"pt", Language::Portuguese}, {"ru", Language::Russian},  {"es", Language::Spanish}};

// Keep these in lower case: `IsSafeLink` lowers the link, not the schemes, before comparing.
constexpr std::string_view kLinkSchemes[] = {"http://", "https://", "market://", "itms-apps://"};

// An empty member means that the system is asked.
struct Replacements {
    std::optional<Language> language;
    std::optional<bool> onLocalNetwork;
    std::function<bool(const std::string&)> linkOpener;
};

PerRun<Replacements> sReplacements;

// Zeroed first, so that the names are empty strings if `uname` fails.
utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

// A file that is missing or unreadable leaves `line` empty, so it ends in the fallback just as an
// empty first line does. The result is a copy, which lets callers pass a name from a temporary
// `Kernel()`.
std::string FirstLineOf(const char* file, const char* fallback) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line.empty() ? fallback : line;
}

/// FNV-1a, which unlike the standard library's hash is the same in every build.
uint64_t Digest(std::string_view text) {
    constexpr uint64_t kBasis = 0xcbf29ce484222325;
    constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t digest = kBasis;
    // The bytes are taken as unsigned, since a negative char would be sign-extended and flip the
    // upper bits too. An empty text yields `kBasis`.
    for (const unsigned char letter : text) digest = (digest ^ letter) * kPrime;
    return digest;
}

Language SystemLanguage() {
    // SDL hands over one block, ordered by preference and ended by an entry without a language, so
    // a single `SDL_free` releases it and the first entry is the one to use.
    const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales());
    if (!preferred || !preferred->language) return Language::English;
    return LanguageOfLocale(preferred->language, preferred->country ? preferred->country : "");
}

/// Carrier data comes over point-to-point links, which have no broadcast.
bool IsLocalLink(const ifaddrs& link) {
    // All three flags must be set. Loopback has no broadcast either, so it does not count.
    constexpr unsigned kWanted = IFF_UP | IFF_RUNNING | IFF_BROADCAST;
    const bool addressed =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return addressed && (link.ifa_flags & kWanted) == kWanted;
}

// Letter case in the scheme does not matter, but any space or control character refuses the link.
// Bytes are compared as unsigned, or those of UTF-8 text above 127 would count as negative and be
// refused.
bool IsSafeLink(std::string_view link) {
    const std::string lowered = Lowercase(link);
    return std::ranges::any_of(kLinkSchemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); }) &&
           std::ranges::none_of(link, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

std::string identifier() {
    const std::string machine = FirstLineOf("/etc/machine-id", Kernel().nodename);
    // Changing the digest, the order of its parts or the application's id gives every machine a
    // new identifier. The padding keeps it at 16 digits.
    return fmt::format("{:016x}", Digest(fmt::format("{}{}", applicationId(), machine)));
}

std::string operatingSystem() { return fmt::format("{} {}", Kernel().sysname, Kernel().release); }
std::string model() { return FirstLineOf("/sys/class/dmi/id/product_name", Kernel().machine); }

Language language() { return sReplacements->language ? *sReplacements->language : SystemLanguage(); }
void setLanguage(Language language) { sReplacements->language = language; }

// Matches exactly, in lower case for the code and upper case for the region: "zh" with "HK" is
// traditional, with "CN" simplified, and with no region plain `Chinese`. Elsewhere the region is
// ignored, and a code such as "nl" gives `Unknown`.
Language LanguageOfLocale(std::string_view code, std::string_view region) {
    if (code == "zh") {
        if (region == "TW" || region == "HK" || region == "MO") return Language::ChineseTraditional;
        return region.empty() ? Language::Chinese : Language::ChineseSimplified;
    }
    for (const auto& [known, language] : kLanguageCodes) {
        if (code == known) return language;
    }
    return Language::Unknown;
}

std::string_view applicationId() { return APPLICATION_ID; }
std::string_view applicationVersion() { return APPLICATION_VERSION; }

bool onLocalNetwork() {
    if (sReplacements->onLocalNetwork) return *sReplacements->onLocalNetwork;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    const ifaddrs* link = links;
    while (link && !IsLocalLink(*link)) link = link->ifa_next;
    // Settled before the list is freed, since `link` points into it.
    const bool found = link != nullptr;
    freeifaddrs(links);
    return found;
}

void setOnLocalNetwork(bool connected) { sReplacements->onLocalNetwork = connected; }

bool OpenLink(const std::string& link) {
    const auto& opener = sReplacements->linkOpener;
    // The check comes first, so a replaced opener also sees only links that pass it.
    if (IsSafeLink(link) && (opener ? opener(link) : SDL_OpenURL(link.c_str()) == 0)) return true;
    Log::Warning("did not open the link {:?}", link);
    return false;
}

void setLinkOpener(std::function<bool(const std::string&)> opener) { sReplacements->linkOpener = std::move(opener); }

FilePath UserFolder() {
    // The folder may be impossible to make; the game must start all the same, and the store says what is wrong.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME as "/home/u" the base is
    // "/home/u/.local/share"; without HOME it lies under the working directory.
    const FilePath base = dataHome && *dataHome ? FilePath(dataHome) : FilePath(home ? home : ".") / ".local/share";
    return base / applicationId();
}

}  // namespace rumble::Device
