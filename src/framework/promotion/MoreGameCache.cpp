/*
 * Keeps a folder of videos within a size by deleting files in order of their write time. Touch
 * renews that time, so it serves as the time of last use.
 */
#include "framework/promotion/MoreGameCache.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace rumble::MoreGameCache {
namespace {

struct Video {
    FilePath path;
    uintmax_t bytes = 0;
    std::filesystem::file_time_type written;
};

/// Oldest first. One that cannot be read counts for nothing, and the next write fails in its place.
std::vector<Video> VideosIn(const FilePath& folder) {
    std::vector<Video> videos;
    std::error_code unreadable;
    for (std::filesystem::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        std::error_code failed;
        if (!entry->is_regular_file(failed)) continue;
        Video video{entry->path(), entry->file_size(failed), entry->last_write_time(failed)};
        if (!failed) videos.push_back(std::move(video));
    }
    std::ranges::sort(videos, {}, &Video::written);
    return videos;
}

}  // namespace

bool MakeRoom(const FilePath& folder, uintmax_t bytes, const std::set<FilePath>& inUse, uintmax_t largestBytes) {
    const std::vector<Video> videos = VideosIn(folder);
    // The new video counts from the start: with a limit of 50, videos of 20, 20 and 15 and a new
    // one of 10 make 65; deleting the oldest leaves 45 and the loop stops.
    uintmax_t total = bytes;
    for (const Video& video : videos) total += video.bytes;
    for (const Video& video : videos) {
        if (total <= largestBytes) break;
        if (inUse.contains(video.path)) continue;
        std::error_code failed;
        std::filesystem::remove(video.path, failed);
        // A video that cannot be deleted still counts, and the next one is tried.
        if (failed) {
            Log::Warning("cannot delete the old video {}: {}", video.path.string(), failed.message());
        } else {
            total -= video.bytes;
        }
    }
    // False can come after some videos have gone.
    return total <= largestBytes;
}

void Touch(const FilePath& video) {
    std::error_code ignored;
    std::filesystem::last_write_time(video, std::filesystem::file_time_type::clock::now(), ignored);
}

}  // namespace rumble::MoreGameCache
