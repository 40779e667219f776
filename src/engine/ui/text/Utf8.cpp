/*
 * Converts between UTF-8 bytes and code points, one character at a time, with fontconfig's
 * converters.
 */
#include "engine/ui/text/Utf8.h"

#include <fontconfig/fontconfig.h>

namespace rumble {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        FcChar32 character = 0;
        const int used =
            FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, static_cast<int>(text.size()));
        decoded += used > 0 ? character : U'\uFFFD';
        // A malformed byte gives no positive count, so one byte is skipped; otherwise the loop
        // would never end.
        text.remove_prefix(std::max(used, 1));
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        FcChar8 bytes[FC_UTF8_MAX_LEN];
        encoded.append(bytes, bytes + FcUcs4ToUtf8(character, bytes));
    }
    return encoded;
}

}  // namespace rumble
