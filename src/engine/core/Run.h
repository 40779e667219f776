#pragma once

#include "engine/core/Ref.h"

#include <optional>

namespace rumble {

/// One life of the game, from start-up to shutdown. A process may have several, one after another.
namespace Run {

/// Asks the host to end the run after this frame. The first request's exit code holds.
void Quit(int exitCode = 0);
std::optional<int> exitCode();

int frameRate();
void setFrameRate(int framesPerSecond);

/// Has `work` done on the main thread at the start of a frame. Any thread may call this.
void Post(Callback work);

// For the host.
void DeliverPosted();
void AtShutdown(Callback release);
void ReleaseStatics();

}  // namespace Run

/// A static that is made on first use and released when the run ends, the youngest first.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    /// `make` gives the starting value, as in `PerRun<bool> first{[] { return true; }}`.
    constexpr explicit PerRun(T (*make)()) : mMake(make) {}

    T& operator*() {
        if (!mValue) Make();
        return *mValue;
    }
    T* operator->() { return &**this; }

    /// Whether this run has used it yet.
    bool made() const { return mValue != nullptr; }

private:
    void Make() {
        mValue = new T(mMake());
        Run::AtShutdown([this] {
            delete mValue;
            mValue = nullptr;
        });
    }

    T (*mMake)() = [] { return T{}; };
    T* mValue = nullptr;
};

}  // namespace rumble
