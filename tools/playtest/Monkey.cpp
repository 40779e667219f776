/*
 * Plays at random to find errors, negative balances and dead ends. Each round looks at what can be
 * pressed, carries out one habit drawn by weight, and checks the state of the game. Look has to
 * come before Act, which chooses from the targets it found, and Check measures time from the
 * moments it noted. A failed check throws an Error that lists the latest actions, which ends the
 * run. All times are read from Clock::realTime(), which SkipTime does not move.
 */
#include "playtest/Monkey.h"

#include "data/GameManager.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"
#include "framework/scene/LoadingScene.h"
#include "playtest/Autopilot.h"
#include "playtest/Driver.h"
#include "playtest/ScriptedBridge.h"

#include <fmt/ranges.h>

#include <climits>
#include <deque>
#include <set>

namespace rumble {
namespace {

constexpr double kLongestOnOneScreenSeconds = 300;
constexpr double kLongestInOneSceneSeconds = 1800;
constexpr size_t kActionsRemembered = 16;
constexpr float kLongestPauseSeconds = 2;
constexpr float kLongestRideSeconds = 40;
constexpr int kMostFramesOfGesture = 12;
constexpr int kMostMessagesAtOnce = 3;
constexpr int kFurthestBackMinutes = 24 * 60;
constexpr int kFurthestAheadMinutes = 3 * 24 * 60;

constexpr const char* kAdvertMessages[] = {"callback_didShowAdWithTag",     "callback_didHideAdWithTag",
                                           "callback_didCompleteAdWithTag", "callback_didFailToCompleteAdWithTag",
                                           "callback_didClickAdWithTag",    "callback_bannerWasShowed",
                                           "callback_bannerWasClicked"};

struct Target {
    std::string path;
    Vec2 point;

    // Compares paths alone, so a button that merely slides about does not pass for a new screen.
    bool operator==(const Target& other) const { return path == other.path; }
};

/// All that a press would reach now.
std::vector<Target> FindTargets() {
    std::vector<Target> targets;
    const auto consider = [&](Node& node) {
        if (!node.Find<Rect>() || !node.Find<PointerHandler>()) return;
        const Vec2 centre = Canvas::ScreenArea(node).center();
        // A node covered at its centre is left out, as the press would go to another receiver or
        // to none.
        if (Pointer::ReceiverAt(centre) == &node) targets.push_back({node.path(), centre / Vec2(Screen::size())});
    };
    for (Node& root : World::topLevel()) root.Walk(consider, Node::Among::active);
    return targets;
}

class Monkey {
public:
    explicit Monkey(Driver& game) : mGame(game) {
        // No browser opens for each link that it hits.
        Device::setLinkOpener([](const std::string&) { return true; });
    }

    MonkeyReport Play(double seconds) {
        // The end is tested between rounds, so an action under way is finished and may run past
        // it. Some actions step no frame, and the loop then simply draws another.
        for (const double end = Clock::realTime() + seconds; Clock::realTime() < end; ++mReport.actions) {
            Look();
            Act();
            Check();
        }
        // Counts distinct paths, however often each was pressed.
        mReport.targets = static_cast<int>(mPressed.size());
        return mReport;
    }

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    void Look() {
        std::vector<Target> targets = FindTargets();
        // The lists are compared in order, so a target that comes, goes or changes places restarts
        // the time limit for one screen.
        if (targets != mTargets) mScreenSince = Clock::realTime();
        mTargets = std::move(targets);

        const bool loading = LoadingScene::Loading();
        // True only when loading begins: readings of false, true, true, false count one scene.
        if (!std::exchange(mWasLoading, loading) && loading) {
            mSceneSince = Clock::realTime();
            ++mReport.scenes;
        }
    }

    void Act() {
        static constexpr Habit kHabits[] = {
            {30, &Monkey::Tap},       {8, &Monkey::DoubleTap},    {5, &Monkey::TapAnywhere},  {5, &Monkey::Drag},
            {25, &Monkey::Pause},     {4, &Monkey::Ride},         {3, &Monkey::Back},         {2, &Monkey::LookAway},
            {1, &Monkey::JumpInTime}, {5, &Monkey::SendMessages}, {1, &Monkey::ChangeAdverts}};
        int total = 0;
        for (const Habit& habit : kHabits) total += habit.weight;
        // The weights add up to 89, so Tap has 30 chances in 89. A draw of 36 becomes 6 after Tap
        // and -2 after DoubleTap, which is chosen. This needs Int to leave out its upper bound,
        // since a draw of 89 would choose nothing.
        for (int draw = mRandom.Int(0, total); const Habit& habit : kHabits) {
            draw -= habit.weight;
            if (draw < 0) return (this->*habit.act)();
        }
    }

    void Check() const {
        const double now = Clock::realTime();
        // Compared with the count at the monkey's creation, so earlier errors are not blamed on
        // it.
        if (mGame.errorCount() > mErrorsBefore) Fail("an error was logged");
        if (std::min({GameManager::coin(), GameManager::gem(), GameManager::flag()}) < 0) Fail("a balance is negative");
        if (now - mScreenSince > kLongestOnOneScreenSeconds) Fail("the screen has no way on");
        if (now - mSceneSince > kLongestInOneSceneSeconds) Fail("the scene has no way out");
    }

    [[noreturn]] void Fail(std::string_view fault) const {
        throw Error("{} at {:.2f} s, after: {}", fault, Clock::realTime(), fmt::join(mRecent, "; "));
    }

    void Tap() { TapAt(ChooseTarget()); }
    void TapAnywhere() { TapAt(AnyPoint()); }

    void DoubleTap() {
        // Chosen once, so the second tap lands on the same spot even if the first has changed the
        // screen.
        const Vec2 point = ChooseTarget();
        TapAt(point);
        Hesitate();
        TapAt(point);
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        const int frames = mRandom.Int(1, kMostFramesOfGesture);
        Note("drag");
        mGame.Press(from);
        // Starts at 1 because the press already stands at the first point. With 4 frames the
        // shares are 0.25, 0.5, 0.75 and 1, so the drag ends exactly at its goal.
        for (int frame = 1; frame <= frames; ++frame) mGame.Move(Lerp(from, to, float(frame) / float(frames)));
        mGame.Release();
    }

    void Pause() { mGame.Wait(mRandom.Float(0, kLongestPauseSeconds)); }

    /// Chance alone would hardly ever win a race.
    void Ride() {
        // Race throws if the scene is missing or the touch area is covered, and that would end the
        // run, so the ride is skipped instead.
        if (!mGame.CanTap("FullScreenEvent") || !mGame.IsVisible("GameScene")) return;
        Note("race");
        Race(mGame, mRandom.Float(0, kLongestRideSeconds));
        // Race leaves the finger down when its time runs out before the race is over.
        if (mGame.fingerIsDown()) mGame.Release();
    }

    void Back() {
        Note("back");
        mGame.Back();
    }

    void LookAway() {
        Note("focus off and on");
        mGame.Focus(false);
        Hesitate();
        mGame.Focus(true);
    }

    void JumpInTime() {
        // From one day back to three days ahead; only the calendar moves, and no frame passes.
        const int minutes = mRandom.Int(-kFurthestBackMinutes, kFurthestAheadMinutes);
        Note(fmt::format("clock {:+} min", minutes));
        mGame.SkipTime(std::chrono::minutes(minutes));
    }

    void SendMessages() {
        // The draw is 0 to 2 and the loop includes 0, so one to three messages go out.
        for (int left = mRandom.Int(0, kMostMessagesAtOnce); left >= 0; --left) {
            const char* message = Pick(kAdvertMessages);
            Note(message);
            ScriptedBridge::Message(message);
            Hesitate();
        }
    }

    void ChangeAdverts() {
        using enum ScriptedBridge::Adverts;
        // Listed twice, automatic has two chances in four. bridge() throws without a channel, so a
        // run needs a driver that has one.
        mGame.bridge().setAdverts(Pick(std::array{automatic, automatic, manual, none}));
        mGame.bridge().TakeCalls();
    }

    Vec2 ChooseTarget() {
        // With nothing to press, any point will do, and no path is noted or counted.
        if (mTargets.empty()) return AnyPoint();
        const Target target = Pick(mTargets);
        Note(target.path);
        mPressed.insert(target.path);
        return target.point;
    }

    void TapAt(Vec2 point) {
        Note(fmt::format("tap {:.2f} {:.2f}", point.x, point.y));
        mGame.Press(point);
        mGame.Release();
    }

    // A whole number of frames, possibly none, in which case the next action follows at once.
    void Hesitate() { mGame.Wait(mRandom.Int(0, kMostFramesOfGesture) * mGame.frameSeconds()); }
    Vec2 AnyPoint() { return {mRandom.Float(), mRandom.Float()}; }

    template <class List>
    std::ranges::range_value_t<List> Pick(const List& list) {
        // The list must not be empty. Int's upper bound is exclusive here too, which keeps the
        // index below the size.
        return list[mRandom.Int(0, static_cast<int>(std::size(list)))];
    }

    void Note(std::string action) {
        mRecent.push_back(std::move(action));
        // Keeps the newest 16 notes, which Fail prints from oldest to newest.
        if (mRecent.size() > kActionsRemembered) mRecent.pop_front();
    }

    Driver& mGame;
    // Takes a single draw from the shared Random as its seed; the monkey's later choices come from
    // its own source and leave the shared one alone.
    RandomSource mRandom{static_cast<uint64_t>(Random::Int(0, INT_MAX))};
    MonkeyReport mReport;
    std::vector<Target> mTargets;
    std::set<std::string> mPressed;
    std::deque<std::string> mRecent;
    // Reads mGame, so it has to be declared after it: members are initialised in the order of
    // declaration.
    int mErrorsBefore = mGame.errorCount();
    double mScreenSince = Clock::realTime();
    double mSceneSince = Clock::realTime();
    bool mWasLoading = false;
};

}  // namespace

MonkeyReport RunMonkey(Driver& game, double seconds) { return Monkey(game).Play(seconds); }

}  // namespace rumble
