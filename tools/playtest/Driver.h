#pragma once

#include "app/Launch.h"
#include "engine/core/Error.h"
#include "engine/core/Input.h"
#include "engine/core/files/TemporaryFolder.h"
#include "engine/core/time/Calendar.h"
#include "engine/host/Runtime.h"
#include "engine/io/Device.h"
#include "engine/io/Store.h"
#include "engine/scene/Node.h"

namespace rumble {

class ScriptedBridge;

struct DriverOptions {
    /// The persistent folder; by default a temporary one.
    FilePath profile;
    /// Stored before start-up.
    Store::Values values;
    uint64_t seed = 1;
    int framesPerSecond = 60;
    IVec2 size{540, 960};
    Language language = Language::English;
    LocalTime date = Calendar::Parse("2027-01-05T10:00:00");
    /// With a store channel the Android implementation runs, on a scripted native layer.
    std::string channel;
    /// The base address of all three HTTP services.
    std::string server;
    FilePath assets = Files::ShippedFolder();
    std::string scene{kSplashScene};
    /// Runs once the engine has started, before the game does.
    std::function<void()> onStart;
};

/// Plays the real game on a stepped clock, with no window or sound device. What cannot be done
/// throws, and the game goes on. Points are shares of the screen from its bottom left.
class Driver : public Object {
public:
    explicit Driver(DriverOptions options);
    ~Driver() override;

    void Step();
    void Wait(double seconds);
    /// Steps until the node is visible.
    Node& Until(std::string_view path, double seconds = 10);
    /// Steps until the condition holds, and returns whether it did in time.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Moves the calendar without any frames passing.
    void SkipTime(std::chrono::microseconds skipped) { mOptions.date += skipped; }

    /// Presses and releases at a node's centre, through the real hit test.
    void Tap(std::string_view path);
    // Raw input, one frame each.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Back();
    void Type(std::string_view text);
    void Focus(bool focused);
    /// A touch for the next frame, which this does not step.
    void Queue(Touch::Phase phase, Vec2 point);
    Vec2 finger() const { return mFinger; }
    bool fingerIsDown() const { return mFingerIsDown; }

    Node& Find(std::string_view path) const;
    bool IsVisible(std::string_view path) const;
    /// Whether a tap would reach the node now.
    bool CanTap(std::string_view path) const;
    /// Throws the reason if it would not.
    void RequireReachable(std::string_view path) const;
    std::string TextOf(std::string_view path) const;

    /// The scripted native layer; throws when there is no channel.
    ScriptedBridge& bridge() const;

    void setDrawsEveryFrame(bool draws) { mDrawsEveryFrame = draws; }
    void Shot(const FilePath& file);

    Runtime& runtime() { return *mRuntime; }
    double frameSeconds() const { return 1.0 / mOptions.framesPerSecond; }
    const FrameStatistics& lastDrawn() const { return mLastDrawn; }
    int errorCount() const { return mErrorCount; }

private:
    /// Why a tap would not reach the node; empty when it would.
    static std::string ObstacleTo(const Node& node);
    void ArrangeDevice();
    void Send(Touch::Phase phase, Vec2 point);

    DriverOptions mOptions;
    std::optional<TemporaryFolder> mTemporaryProfile;
    std::optional<Runtime> mRuntime;
    std::shared_ptr<ScriptedBridge> mBridge;
    Vec2 mFinger{0.5f, 0.5f};
    FrameStatistics mLastDrawn;
    int mErrorCount = 0;
    bool mFingerIsDown = false;
    bool mDrawsEveryFrame = false;
};

}  // namespace rumble
