#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace rumble {

class Component;

/// What a routine can `co_await`. Every wait lasts at least until the next frame or physics step.
struct Wait {
    static Wait NextFrame();
    static Wait PhysicsStep();
    static Wait Seconds(float gameSeconds);
    static Wait RealSeconds(float seconds);
    static Wait Until(std::function<bool()> condition);

    std::function<bool()> isOver;
    bool endsInPhysics = false;
};

/// A coroutine that a component runs over several frames; see `Component::StartRoutine`.
/// It outlives its call, so it takes its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    bool done() const { return mHandle.done(); }
    const Wait& wait() const { return mHandle.promise().wait; }
    /// Runs to the next wait, and throws what the routine throws.
    void Resume();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};

/// The routines that are under way.
namespace Routines {

void Start(Component& owner, Routine routine);
void Stop(const Component& owner);
void ResumeAfterPhysicsStep();
void ResumeInFrame();

}  // namespace Routines
}  // namespace rumble
