#include "engine/core/Log.h"
#include "fuzz/Mangler.h"
#include "fuzz/Targets.h"

#include <cstdlib>

namespace rumble {
namespace {

/// Besides the code that it reaches, an input is worth keeping when the game says something new about it.
[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] uint8_t sHeard[4096];

void Hear(std::string_view line) {
    std::string wording(line);
    std::erase_if(wording, [](char letter) { return letter < 'a'; });
    sHeard[std::hash<std::string>{}(wording) % std::size(sHeard)] = 1;
}

FuzzTarget Prepare() {
    Log::setPrintedLevel(Log::Level::error);
    Log::onLine().Add([](Log::Level, std::string_view line) { Hear(line); });
    const char* name = std::getenv("FUZZ_TARGET");
    return FindFuzzTarget(name ? name : "");
}

}  // namespace
}  // namespace rumble

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    using namespace rumble;
    static const FuzzTarget target = Prepare();
    // libFuzzer's first call, whose coverage it does not count, would load all that the later inputs borrow, and
    // what loading reaches would never be counted.
    if (count == 0) return 0;
    try {
        Mangler mangler({bytes, count});
        target(mangler);
        Hear("played");
    } catch (const std::exception& failure) {
        Hear(failure.what());
    }
    return 0;
}
