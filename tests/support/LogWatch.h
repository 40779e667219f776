#pragma once

#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace rumble {

/// Collects what is logged, and fails the test for every error that it has not taken.
class LogWatch : public Object {
public:
    LogWatch() {
        Log::onLine().Add(this, [this](Log::Level level, std::string_view line) { mLines[level].emplace_back(line); });
    }
    ~LogWatch() override { EXPECT_THAT(Take(Log::Level::error), testing::IsEmpty()) << "errors were logged"; }

    /// The lines of that level since they were last taken.
    std::vector<std::string> Take(Log::Level level) { return std::exchange(mLines[level], {}); }

private:
    std::map<Log::Level, std::vector<std::string>> mLines;
};

}  // namespace rumble
