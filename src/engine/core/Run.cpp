/*
 * Keeps the run's exit code and frame rate, a queue of work posted for later, and the releases to
 * call at shutdown.
 */
#include "engine/core/Run.h"

#include "engine/core/Log.h"

#include <mutex>
#include <vector>

namespace rumble::Run {
namespace {

struct Wishes {
    std::optional<int> exitCode;
    int frameRate = 60;
};

PerRun<Wishes> sWishes;
std::vector<Callback> sReleases;
std::mutex sPostLock;
std::vector<Callback> sPosted;

std::vector<Callback> TakePosted() {
    // The lock covers only the swap, so work runs without it and may itself call Post; what it
    // adds waits for the next delivery.
    const std::lock_guard lock(sPostLock);
    return std::exchange(sPosted, {});
}

}  // namespace

void Quit(int exitCode) {
    // The first call wins: Quit(1) and then Quit(0) leaves 1.
    if (!sWishes->exitCode) sWishes->exitCode = exitCode;
}

std::optional<int> exitCode() { return sWishes->exitCode; }
int frameRate() { return sWishes->frameRate; }
void setFrameRate(int framesPerSecond) { sWishes->frameRate = framesPerSecond; }

void Post(Callback work) {
    const std::lock_guard lock(sPostLock);
    sPosted.push_back(std::move(work));
}

void DeliverPosted() {
    for (const Callback& work : TakePosted()) {
        try {
            work();
        } catch (const std::exception& failure) {
            Log::Error("posted message: {}", failure.what());
        }
    }
}

void AtShutdown(Callback release) { sReleases.push_back(std::move(release)); }

void ReleaseStatics() {
    // A destructor may use a static that is already gone, which makes it again and lists it again.
    while (!sReleases.empty()) {
        // Taken off the list before it runs, since the call may add to the list. The last one
        // added goes first.
        const Callback release = std::move(sReleases.back());
        sReleases.pop_back();
        release();
    }
    // Work still waiting is dropped without being run.
    TakePosted();
}

}  // namespace rumble::Run
