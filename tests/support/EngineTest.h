#pragma once

#include "engine/core/files/TemporaryFolder.h"
#include "engine/host/Runtime.h"
#include "engine/scene/Node.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace rumble {

/// A run with the game's assets and components but no scene, on a stepped clock.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Quits, and starts a new run on the same profile.
    void Restart();
    void Step(int frames = 1);
    void RunFor(double realSeconds);

    /// Adds a resource for this test, or replaces a shipped one: `AddResource("Test/box.prefab", "{}")`.
    void AddResource(const std::string& file, std::string_view bytes);
    /// Instantiates a template given as text.
    Node& Build(std::string_view json, Node* parent = nullptr);

    std::vector<std::string> TakeErrors() { return mLog.Take(Log::Level::error); }

    LogWatch mLog;
    TemporaryFolder mFolder;
    RuntimeOptions mOptions;
    std::optional<Runtime> mRuntime;
    int mFramesPerSecond = 60;

private:
    int mBuilt = 0;
};

/// Arrays in arrays, `depth` of them, as hostile JSON nests them.
inline std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
/// What overflowed the stack: arrays nested far too deeply for anything that recurses, then another member.
inline std::string TooDeepJson() { return fmt::format(R"({{"a": {}, "b": 1}})", NestedArrays(60'000)); }

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::length(arg - expected) <= tolerance; }
inline auto IsNear(const Vec3& expected) { return IsNear(expected, 1e-3f); }

}  // namespace rumble

namespace glm {

template <int N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (int axis = 0; axis < N; ++axis) *out << (axis ? ", " : "(") << vector[axis];
    *out << ")";
}

}  // namespace glm
