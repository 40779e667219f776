/*
 * Binds a promotion group to a card's node and tells listeners when the card is shown or clicked.
 * A view becomes the last card on construction, before it has a group. setMoreGameGroup then marks
 * the group as displaying, raises the event, fills in the texts and starts the video.
 */
#include "framework/promotion/MoreGameView.h"

#include "engine/core/Run.h"
#include "engine/io/Device.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/promotion/MoreGameGroup.h"

namespace rumble {
namespace {

PerRun<Ref<MoreGameView>> sLastMoreGameView;
PerRun<Event<const MoreGameGroup&>> sOnDisplay;
PerRun<Event<const MoreGameGroup&>> sOnClick;

}  // namespace

MoreGameView::MoreGameView() { *sLastMoreGameView = this; }

MoreGameView::~MoreGameView() {
    // Without this the group would stay in the Displaying state, and its video would still count
    // as in use. A view that never got a group has nothing to give back.
    if (mMoreGameGroup) mMoreGameGroup->state = MoreGameState::Free;
}

Ref<MoreGameView> MoreGameView::last() { return *sLastMoreGameView; }
Event<const MoreGameGroup&>& MoreGameView::onDisplay() { return *sOnDisplay; }
Event<const MoreGameGroup&>& MoreGameView::onClick() { return *sOnClick; }

void MoreGameView::setMoreGameGroup(MoreGameGroup& group) {
    mMoreGameGroup = group;
    group.state = MoreGameState::Displaying;
    // Counted before the event, so listeners see a number that includes this display.
    group.setPlayTimes(group.playTimes() + 1);
    onDisplay()(group);
    node().Get<Button>().onClick.Add(this, &MoreGameView::OnClick);
    SetText("Description", group.material.description);
    SetText("Title", group.material.title);
    PlayVideo();
}

void MoreGameView::SetText(std::string_view nodeName, const std::string& text) {
    const Node* child = node().FindChild(nodeName);
    // The child and its Text are both optional; if either is absent, the text is left out.
    if (Text* label = child ? child->Find<Text>() : nullptr) label->setText(text);
}

void MoreGameView::PlayVideo() {
    const Node& screen = node().DirectChild("VideoPlayer");
    // Sized once from the rect as it is now. The player draws into this texture and the image
    // shows it.
    const auto texture = RenderTexture::Temporary(IVec2(screen.Get<Rect>().size()));
    auto& image = screen.Get<RawImage>();
    image.setColor(kWhite);
    image.setTexture(texture);
    screen.Get<VideoPlayer>().Play(mMoreGameGroup->material.videoFilePath, texture);
}

void MoreGameView::OnClick() {
    Device::OpenLink(mMoreGameGroup->material.url);
    onClick()(*mMoreGameGroup);
}

}  // namespace rumble
