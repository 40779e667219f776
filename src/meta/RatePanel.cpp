#include "meta/RatePanel.h"

#include "data/GameManager.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

void RatePanel::Create(Event<bool>::Handler chooseCallback) {
    VeskUtils::Instantiate("UI/Prefabs/RatePanel", &VeskUtils::RootCanvasNode())
        .Add<RatePanel>()
        .onChoose.Add(std::move(chooseCallback));
}

void RatePanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    node().Descendant("like").Get<CustomButton>().onClick.Add(this, &RatePanel::OnClickLike);
    node().Descendant("unlike").Get<CustomButton>().onClick.Add(this, &RatePanel::OnClickUnlike);
}

void RatePanel::Choose(bool liked) {
    Close();
    onChoose(liked);
    onChoose.Clear();
    GameManager::TrackClickButton(liked ? eTrackClickButtonType::rate_like : eTrackClickButtonType::rate_unlike);
}

}  // namespace rumble
