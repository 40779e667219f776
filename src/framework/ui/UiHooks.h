#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace rumble {

/// The advert placements, which the game's data defines.
enum class eAdsTag;

/// What the interface kit needs from the game above it. Start-up fills these.
struct UiHooks {
    std::function<std::string(std::string_view key)> textOfKey;
    /// A button that offers an advert has been on show for a moment.
    std::function<void(eAdsTag)> advertButtonShown;
    /// Reads a placement's name in a template.
    std::function<std::optional<eAdsTag>(std::string_view name)> advertTagNamed;

    static UiHooks& current();
};

/// Gives every active text below `root` whose node is named "@…" the text of that key.
void FillKeyedTexts(Node& root);

}  // namespace rumble
