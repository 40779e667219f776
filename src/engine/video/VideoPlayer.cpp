/*
 * Splits playback between a worker thread that decodes and a frame callback that shows. The worker
 * loops over the file and queues frames under a lock; the callback takes those that are due in
 * real time and uploads the last of them. A failure on the worker is kept as text, thrown again
 * when the callback next asks for a frame, and ends playback with a warning.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "engine/render/assets/Texture.h"
#include "engine/video/VideoFile.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace rumble {

/// An endless supply of frames, decoded a few ahead.
class VideoPlayer::Reel {
public:
    // The path is captured by copy, since the thread outlives the constructor's arguments.
    Reel(const FilePath& file, IVec2 size)
        : mWorker([this, file, size](const std::stop_token& stop) { Work(file, size, stop); }) {}

    /// Nothing while the decoder lags. Throws once it has failed.
    std::optional<VideoFrame> Take() {
        const std::lock_guard lock(mLock);
        if (mFailure) throw Error("{}", *mFailure);
        if (mReady.empty()) return std::nullopt;
        VideoFrame frame = std::move(mReady.front());
        mReady.pop_front();
        mRoom.notify_one();
        return frame;
    }

private:
    static constexpr size_t kFramesAhead = 3;

    static VideoFrame NextInLoop(VideoFile& video) {
        if (std::optional<VideoFrame> frame = video.Next()) return *std::move(frame);
        video.Rewind();
        // A second miss, straight after rewinding, means that there is nothing to loop over;
        // trying on would spin forever.
        if (std::optional<VideoFrame> frame = video.Next()) return *std::move(frame);
        throw Error("it has no pictures");
    }

    void Work(const FilePath& file, IVec2 size, const std::stop_token& stop) {
        try {
            VideoFile video(file, size);
            while (!stop.stop_requested()) Put(NextInLoop(video), stop);
        } catch (const std::exception& failure) {
            const std::lock_guard lock(mLock);
            mFailure = fmt::format("cannot play {}: {}", file.string(), failure.what());
        }
    }

    void Put(VideoFrame frame, const std::stop_token& stop) {
        std::unique_lock lock(mLock);
        mReady.push_back(std::move(frame));
        // Waits after adding, so the queue grows to 3 and the worker sleeps until one is taken.
        // The stop token also ends the wait, or destroying the reel would hang in the join.
        mRoom.wait(lock, stop, [&] { return mReady.size() < kFramesAhead; });
    }

    std::mutex mLock;
    std::condition_variable_any mRoom;
    std::deque<VideoFrame> mReady;
    std::optional<std::string> mFailure;
    // Last, so that it starts after all that it uses and ends before.
    std::jthread mWorker;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(const FilePath& file, std::shared_ptr<Texture> target) {
    mTarget = std::move(target);
    ClearTarget();
    mSecondsToNextFrame = 0;
    // The size is read here, so the worker never touches the texture.
    mReel = std::make_unique<Reel>(file, mTarget->size());
}

void VideoPlayer::Stop() {
    mReel.reset();
    mTarget.reset();
}

void VideoPlayer::OnFrame() {
    if (!playing()) return;
    try {
        ShowDueFrame();
    } catch (const Error& failure) {
        Log::Warning("{}", failure.what());
        // Must come before stopping, which lets go of the texture.
        ClearTarget();
        Stop();
    }
}

void VideoPlayer::ShowDueFrame() {
    std::optional<VideoFrame> due;
    // With 0.01 s left, a delta of 0.05 and frames of 0.033, the count goes to -0.04, -0.007 and
    // 0.026: two frames are taken and only the second is shown.
    for (mSecondsToNextFrame -= Clock::realDelta(); mSecondsToNextFrame <= 0; mSecondsToNextFrame += due->seconds) {
        std::optional<VideoFrame> next = mReel->Take();
        if (!next) break;
        due = std::move(next);
    }
    // A late decoder delays the film; it does not make it race afterwards.
    mSecondsToNextFrame = std::max(mSecondsToNextFrame, 0.0);
    if (due) mTarget->Update({0, 0}, due->picture.size, due->picture.pixels);
}

void VideoPlayer::ClearTarget() {
    mTarget->Update({0, 0}, mTarget->size(), Picture::Filled(mTarget->size(), Pixel(0)).pixels);
}

}  // namespace rumble
