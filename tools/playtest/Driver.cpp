/*
 * Runs the game frame by frame and stands in for the player and the device. Touches, keys and text
 * go into Input::next(), and Step advances the runtime by one fixed frame. The waiting methods and
 * the raw input methods are built on Step, while Queue leaves the stepping to its caller. Paths
 * are looked up anew on each call, so a node replaced between frames is found again.
 */
#include "playtest/Driver.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/time/Clock.h"
#include "engine/io/Http.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/text/Text.h"
#include "framework/platform/BuildSettings.h"
#include "playtest/NodePaths.h"
#include "playtest/ScriptedBridge.h"

namespace rumble {
namespace {

constexpr std::chrono::seconds kPatienceWithServers{2};

Vec2 CentreOf(const Node& node) { return Canvas::ScreenArea(node).center(); }

}  // namespace

Driver::Driver(DriverOptions options) : mOptions(std::move(options)) {
    // Listens before the runtime exists, so errors logged during start-up count too.
    Log::onLine().Add(this, [this](Log::Level level, std::string_view) { mErrorCount += level == Log::Level::error; });
    // The folder is a member declared before mRuntime, so it is destroyed after it.
    if (mOptions.profile.empty()) mOptions.profile = mTemporaryProfile.emplace().path();
    mRuntime.emplace(RuntimeOptions{mOptions.assets, mOptions.profile, mOptions.seed, mOptions.size});
    // Needs the runtime, and has to precede LaunchGame, so that the game starts with the date,
    // language, stored values and server already set.
    ArrangeDevice();
    if (mOptions.onStart) mOptions.onStart();
    LaunchGame(mOptions.scene);
    Step();
}

Driver::~Driver() = default;

void Driver::ArrangeDevice() {
    // Reads mOptions.date at each call, which is how SkipTime takes effect at once. A date of
    // 10:00:00 and 90 s on the clock give 10:01:30.
    Calendar::setSource([this] {
        return mOptions.date +
               std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Clock::realTime()));
    });
    Device::setLanguage(mOptions.language);
    Device::setOnLocalNetwork(true);
    for (const auto& [key, value] : mOptions.values) Store::Set(key, value);
    if (!mOptions.channel.empty()) mBridge = ScriptedBridge::Install(mOptions.channel);
    BuildSettings::current().UseServer(mOptions.server);
    Http::setPatience(kPatienceWithServers);
}

void Driver::Step() {
    // Checked before stepping, so the frame in which the game quits still completes and the next
    // Step throws.
    if (Run::exitCode()) throw Error("the game has quit");
    mRuntime->Step(frameSeconds());
    if (mDrawsEveryFrame) mLastDrawn = mRuntime->DrawAhead();
}

void Driver::Wait(double seconds) {
    WaitFor([] { return false; }, seconds);
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    // Rounds to whole frames: 0.5 s at 60 a second is 30 steps. The condition is tested before
    // each step and once more after the last, so one that already holds returns true without a
    // step, even for 0 s.
    for (int64_t frames = std::llround(seconds / frameSeconds()); !condition(); Step()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

Node& Driver::Until(std::string_view path, double seconds) {
    if (!WaitFor([&] { return IsVisible(path); }, seconds))
        throw Error("\"{}\" did not show within {} s", path, seconds);
    return Find(path);
}

void Driver::Tap(std::string_view path) {
    // Throws before any touch is sent, so a failed tap leaves the finger as it was.
    RequireReachable(path);
    // ScreenArea is in pixels and Press takes shares: (270, 480) on a 540 by 960 screen becomes
    // (0.5, 0.5).
    Press(CentreOf(Find(path)) / Vec2(Screen::size()));
    Release();
}

void Driver::RequireReachable(std::string_view path) const {
    if (const std::string obstacle = ObstacleTo(Find(path)); !obstacle.empty())
        throw Error("\"{}\" is {}", path, obstacle);
}

std::string Driver::ObstacleTo(const Node& node) {
    if (!NodePaths::IsVisible(node)) return "hidden";
    const Node* hit = Pointer::HitTest(CentreOf(node));
    const Node* receiver = Pointer::ReceiverAt(CentreOf(node));
    // A button's label counts as the button.
    if (hit && (hit->IsWithin(node) || (receiver && node.IsWithin(*receiver)))) return {};
    return hit ? fmt::format("covered by \"{}\"", hit->path()) : "taking no touches";
}

void Driver::Press(Vec2 point) { Send(Touch::Phase::press, point); }
void Driver::Move(Vec2 point) { Send(Touch::Phase::move, point); }
void Driver::Release() { Send(Touch::Phase::release, mFinger); }

// One frame for each touch, so a press and its release from Tap land in separate frames.
void Driver::Send(Touch::Phase phase, Vec2 point) {
    Queue(phase, point);
    Step();
}

void Driver::Queue(Touch::Phase phase, Vec2 point) {
    mFinger = point;
    // A move leaves the flag alone, whether the finger is down or not.
    if (phase != Touch::Phase::move) mFingerIsDown = phase == Touch::Phase::press;
    Input::next().touches.push_back({phase, point * Vec2(Screen::size())});
}

void Driver::Back() {
    Input::next().backReleased = true;
    Step();
}

void Driver::Type(std::string_view text) {
    Input::next().typed += text;
    Step();
}

void Driver::Focus(bool focused) {
    mRuntime->ChangeFocus(focused);
    Step();
}

// Throws for a missing node, where IsVisible and CanTap answer false.
Node& Driver::Find(std::string_view path) const {
    Node* node = NodePaths::Find(path);
    if (!node) throw Error("there is no \"{}\"", path);
    return *node;
}

bool Driver::IsVisible(std::string_view path) const {
    const Node* node = NodePaths::Find(path);
    return node && NodePaths::IsVisible(*node);
}

bool Driver::CanTap(std::string_view path) const {
    const Node* node = NodePaths::Find(path);
    return node && ObstacleTo(*node).empty();
}

std::string Driver::TextOf(std::string_view path) const { return Find(path).Get<Text>().text(); }

ScriptedBridge& Driver::bridge() const {
    if (!mBridge) throw Error("there is no native layer without a channel");
    return *mBridge;
}

void Driver::Shot(const FilePath& file) {
    // Draws first, so a shot works without drawing every frame, and its figures become
    // lastDrawn().
    mLastDrawn = mRuntime->Draw();
    mRuntime->Capture().WritePng(file);
}

}  // namespace rumble
