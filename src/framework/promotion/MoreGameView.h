#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rumble {

class MoreGameGroup;

/// A promotion card on the screen. Its node has a `Button`, a child "VideoPlayer" with a `VideoPlayer`
/// and a `RawImage`, and may have the texts "Title" and "Description".
class MoreGameView final : public Component {
public:
    // Not creation and destruction steps, which a card under a hidden parent would never get.
    MoreGameView();
    ~MoreGameView() override;

    /// The card that is alive, if any.
    static Ref<MoreGameView> last();
    static Event<const MoreGameGroup&>& onDisplay();
    static Event<const MoreGameGroup&>& onClick();

    Ref<MoreGameGroup> moreGameGroup() const { return mMoreGameGroup; }
    /// Counts and reports a display, and starts the group's card.
    void setMoreGameGroup(MoreGameGroup& group);

private:
    void OnClick();
    void SetText(std::string_view nodeName, const std::string& text);
    void PlayVideo();

    Ref<MoreGameGroup> mMoreGameGroup;
};

}  // namespace rumble
