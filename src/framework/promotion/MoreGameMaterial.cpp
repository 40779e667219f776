/*
 * Turns the service's "material" object into a MoreGameMaterial and throws if a field has the
 * wrong shape; videoFilePath is left empty here.
 */
#include "framework/promotion/MoreGameMaterial.h"

#include "framework/promotion/MoreGameProtocol.h"

namespace rumble {
namespace {

// Takes 1 to 128 letters, digits, hyphens and underscores. "a1_B-2" passes, while "a.mp4", "../x"
// and an empty name fail, so no separator or dot gets through.
bool IsPlainName(std::string_view name) {
    constexpr size_t kLongest = 128;
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    return !name.empty() && name.size() <= kLongest && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

}  // namespace

MoreGameMaterial MoreGameMaterial::Serialize(const Json& jd) {
    using namespace MoreGameProtocol;
    MoreGameMaterial material;
    material.adId = IntegerOf<int64_t>(jd.at("adId"));
    material.videoUrl = TextOf(jd.at("videoUrl"));
    material.videoHash = TextOf(jd.at("videoHash"));
    material.url = TextOf(jd.at("url"));
    material.title = TextOf(jd.at("title"));
    material.description = TextOf(jd.at("description"));
    if (!IsPlainName(material.videoHash)) throw Error("the video hash {:?} is no plain name", material.videoHash);
    return material;
}

}  // namespace rumble
