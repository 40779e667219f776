/*
 * Builds the box from its prefab under the root canvas, fills in its text and destroys it when the
 * confirm button is clicked.
 */
#include "framework/ui/MessageBox.h"

#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

void MessageBox::Create(std::string description) {
    VeskUtils::Instantiate("UI/Prefabs/MessageBox", &VeskUtils::RootCanvasNode())
        .Add<MessageBox>()
        .SetContent(std::move(description));
}

void MessageBox::OnCreate() {
    FillKeyedTexts(node());
    ccconfirm_CustomButton->onClick.Add(this, [this] { node().Destroy(); });
}

void MessageBox::SetContent(std::string description) {
    constexpr float kSpareHeight = 100;
    ccText_Text->setText(std::move(description));
    // Measured after the text is set, since the height depends on it: text 900 high gives content
    // 1000 high.
    ccContent_Rect->setHeight(ccText_Text->preferredHeight() + kSpareHeight);
}

}  // namespace rumble
