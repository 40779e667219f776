/*
 * Takes one site's promotion card through its states. Init sets Free, the next frame moves to
 * Processing and fetches a card, and once its video is on disk the state is Completed. Failed
 * attempts are repeated after growing waits while the state stays Processing, so OnFrame starts no
 * second fetch. FetchAgainIfEvicted returns to Free when the video has gone.
 */
#include "framework/promotion/MoreGameGroup.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/io/Store.h"
#include "framework/promotion/MoreGameCache.h"
#include "framework/promotion/MoreGameManager.h"
#include "framework/promotion/MoreGameProtocol.h"

namespace rumble {
namespace {

using namespace MoreGameProtocol;

constexpr int64_t kTicksPerSecond = 10'000'000;
// 32 MiB, below the cache's 50 MiB, so one video of the largest size fits an otherwise empty
// cache.
constexpr size_t kLargestVideoBytes = 32 << 20;
constexpr std::chrono::minutes kVideoTimeout{5};

}  // namespace

void MoreGameGroup::Init(FilePath moreGamePath, std::string siteName, std::string fetchApi, HttpHeaders header) {
    mMoreGamePath = std::move(moreGamePath);
    mSiteName = std::move(siteName);
    mFetchApi = std::move(fetchApi);
    mHttpHeader = std::move(header);
    // Comes last, as Free lets OnFrame start a fetch that uses the fields above.
    state = MoreGameState::Free;
}

int MoreGameGroup::playTimes() const { return Store::GetInt(playTimesKey()); }
void MoreGameGroup::setPlayTimes(int times) { Store::SetInt(playTimesKey(), times); }

std::string MoreGameGroup::playTimesKey() const {
    // The key holds the number of the period: with a duration of 3600 it changes each hour, and
    // counting goes on under a new key. ReadCard keeps the duration at 1 or more, so the divisor
    // is not zero.
    return fmt::format("mg_{0}_{1}", adsetId, Calendar::Ticks(Calendar::now()) / (frequencyDuration * kTicksPerSecond));
}

void MoreGameGroup::OnFrame() {
    if (state != MoreGameState::Free) return;
    state = MoreGameState::Processing;
    mNextFetchDelay = MoreGameManager::kFirstRetrySeconds;
    OnFetchMoreGame();
}

Routine MoreGameGroup::Fetch() {
    const Json body{{"site", mSiteName}, {"info", MoreGameManager::Instance().InfoJsonData()}};
    const HttpCall call(Post(mFetchApi, mHttpHeader, body));
    co_await call.answered();
    // ReadCard must run before canPlay, which uses the ad set and limits just read.
    const bool accepted = !call.answer().failed() && ReadCard(call.answer().body) && canPlay();
    accepted ? VerifyVideo() : Retry(&MoreGameGroup::OnFetchMoreGame);
}

bool MoreGameGroup::ReadCard(const std::string& answer) {
    const Json document = ParseJson(answer);
    const Json* data = DataOf(document);
    if (!data) return false;
    siteId = IntegerOf<int64_t>(data->at("siteId"));
    adsetId = IntegerOf<int64_t>(data->at("adsetId"));
    frequencyDuration = std::max(1, IntegerOf<int>(data->at("frequencyDuration")));
    frequencyLimit = IntegerOf<int>(data->at("frequencyLimit"));
    material = MoreGameMaterial::Serialize(data->at("material"));
    // Named by its hash, so cards with the same video share one file.
    material.videoFilePath = mMoreGamePath / (material.videoHash + ".mp4");
    return true;
}

void MoreGameGroup::VerifyVideo() {
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(material.videoFilePath, unreadable)) return OnDownloadVideo();
    MoreGameCache::Touch(material.videoFilePath);
    state = MoreGameState::Completed;
}

bool MoreGameGroup::ready() const {
    // The state alone is not enough: another group's download may have deleted this file to make
    // room.
    std::error_code unreadable;
    return state == MoreGameState::Completed && std::filesystem::is_regular_file(material.videoFilePath, unreadable);
}

void MoreGameGroup::FetchAgainIfEvicted() {
    if (state == MoreGameState::Completed && !ready()) state = MoreGameState::Free;
}

Routine MoreGameGroup::Download() {
    const HttpCall call({.url = material.videoUrl, .timeout = kVideoTimeout, .largestAnswerBytes = kLargestVideoBytes});
    co_await call.answered();
    if (!call.answer().failed() && SaveVideo(call.answer().body)) {
        state = MoreGameState::Completed;
    } else {
        // The download alone is repeated; the card already read is kept.
        Retry(&MoreGameGroup::OnDownloadVideo);
    }
}

bool MoreGameGroup::SaveVideo(std::string_view bytes) const {
    try {
        std::filesystem::create_directories(mMoreGamePath);
        if (!MoreGameCache::MakeRoom(mMoreGamePath, bytes.size(), MoreGameManager::Instance().videosInUse()))
            throw Error("there is no room for the video {} beside those that play", material.videoHash);
        Files::Replace(material.videoFilePath, bytes);
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
        return false;
    }
}

void MoreGameGroup::Retry(void (MoreGameGroup::*attempt)()) {
    // OnFrame sets the first wait, and the fetches and downloads of one round share the doubling.
    CallAfter(mNextFetchDelay, attempt);
    mNextFetchDelay *= 2;
}

}  // namespace rumble
