#pragma once

#include "engine/io/Http.h"
#include "engine/scene/Component.h"
#include "framework/promotion/MoreGameMaterial.h"

namespace rumble {

enum class MoreGameState { None, Free, Processing, Completed, Displaying };

/// One promotion site. Whenever it is `Free` it fetches a card that is within its frequency cap,
/// brings the card's video into the cache, and then waits as `Completed` for a view. Its video may leave the cache
/// while it waits, but not while it is shown.
class MoreGameGroup final : public Component {
public:
    void Init(FilePath moreGamePath, std::string siteName, std::string fetchApi, HttpHeaders header);
    const std::string& siteName() const { return mSiteName; }

    /// How often this ad set has been shown in the present period of the local clock.
    int playTimes() const;
    void setPlayTimes(int times);
    std::string playTimesKey() const;
    bool canPlay() const { return playTimes() < frequencyLimit; }
    /// `Completed`, with its video still in the cache.
    bool ready() const;
    /// A card whose video the cache let go is fetched again, once it is wanted.
    void FetchAgainIfEvicted();

    int64_t siteId = 0;
    int64_t adsetId = 0;
    MoreGameMaterial material;
    MoreGameState state = MoreGameState::None;
    /// In seconds.
    int frequencyDuration = 1;
    int frequencyLimit = 0;

private:
    void OnFrame() override;
    void OnFetchMoreGame() { StartRoutine(Fetch()); }
    void OnDownloadVideo() { StartRoutine(Download()); }
    Routine Fetch();
    Routine Download();
    bool ReadCard(const std::string& answer);
    void VerifyVideo();
    bool SaveVideo(std::string_view bytes) const;
    void Retry(void (MoreGameGroup::*attempt)());

    std::string mSiteName;
    FilePath mMoreGamePath;
    std::string mFetchApi;
    HttpHeaders mHttpHeader;
    float mNextFetchDelay = 0;
};

}  // namespace rumble
