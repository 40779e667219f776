/*
 * Runs a browser that shows one item at a time. Open wires the controls, and from then on arrows
 * and swipes go through setSelectIndex, as the first item does; it rebuilds the preview and
 * refreshes the panel, tags, name and arrows. A subclass supplies the item and its model, judges
 * each drag and calls SwipeTo when it has gone far enough. mTouchIsSpent then cuts off the rest of
 * that touch.
 */
#include "garage/GarageScene.h"

#include "data/TokenBox.h"
#include "engine/core/Input.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"
#include "framework/platform/VeskApplication.h"
#include "framework/scene/LoadingScene.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UIEvent.h"
#include "garage/panels/GemGetPanel.h"
#include "garage/panels/ShopItemAttributePanel.h"
#include "garage/panels/ShopTagBox.h"

namespace rumble {
namespace {

constexpr float kSlideInSeconds = 0.6f;
constexpr float kUpgradeEffectSeconds = 2;
constexpr std::string_view kBrowseSound = "1012";
constexpr std::string_view kUpgradeSound = "1013";

}  // namespace

void GarageScene::Open(ShopItemAttributePanel& panel, int count, const ShopData& first) {
    mAttributePanel = panel;
    mCount = count;
    mShopTagBox = ShopTagBox::Create(*cctagBox);
    TokenBox::Create(ccCanvas_Rect->node());
    WireButtons();
    WireTouches();
    // Comes last, since it needs the count to accept the index, and the panel and tag box to show
    // the item.
    setSelectIndex(first.index());
}

void GarageScene::WireButtons() {
    mAttributePanel->onClickPlay.Add(this, &GarageScene::OnClickPlay);
    mAttributePanel->onGemBuyFailed.Add(this, &GarageScene::OnGemBuyFailed);
    mAttributePanel->onUpgraded.Add(this, &GarageScene::OnUpgraded);
    ccleftArrow_CustomButton->onClick.Add(this, &GarageScene::OnClickLeft);
    ccrightArrow_CustomButton->onClick.Add(this, &GarageScene::OnClickRight);
    ccgoback_CustomButton->onClick.Add(this, &GarageScene::OnClickGoback);
    ccgoback_CustomButton->node().Get<Rect>().MoveAnchored(Tween::Axis::x, 0, kSlideInSeconds).With(Ease::outBounce);
}

void GarageScene::WireTouches() {
    UIEvent& screen = *ccFullScreenEvent_UIEvent;
    screen.onPointerDown.Add(this, &GarageScene::OnTouchScreenBegin);
    // The flag is read at each event, so a step taken in the middle of a drag silences the
    // movements that follow it.
    screen.onDrag.Add(this, [this](const PointerEvent& event) {
        if (!mTouchIsSpent) OnDragScreen(event);
    });
    screen.onPointerUp.Add(this, [this](const PointerEvent& event) {
        if (!mTouchIsSpent) OnTouchScreenEnd(event);
    });
}

void GarageScene::OnTouchScreenBegin(const PointerEvent& event) {
    mLastTouchScreenPosX = event.position.x;
    mTouchIsSpent = false;
}

void GarageScene::OnFrame() {
    if (backKeyReleased()) OnClickGoback();
}

void GarageScene::setSelectIndex(int index) {
    // The arrows and swipes rely on this test. The index already on show passes it, and its
    // preview is built anew.
    if (!HasItemAt(index)) return;
    mSelectIndex = index;
    ResetPreview();
}

void GarageScene::ResetPreview() {
    if (mLastPreview) mLastPreview->Destroy();
    // mSelectIndex must be set by now, because the subclass finds the item to build through it.
    mLastPreview = CreatePreview();
    ShopData& item = shownItem();
    mAttributePanel->setShopData(item);
    mShopTagBox->setShopData(item);
    ccname_Text->setText(item.name());
    // An arrow shows only where it leads somewhere: of three items, index 0 has no left arrow and
    // index 2 no right one.
    ccleftArrow_CustomButton->node().setActive(HasItemAt(mSelectIndex - 1));
    ccrightArrow_CustomButton->node().setActive(HasItemAt(mSelectIndex + 1));
    SampleSound2D::PlayEffect(kBrowseSound);
}

float GarageScene::TravelOf(const PointerEvent& event) const {
    // Screen pixels become canvas units: 108 pixels on a screen 1080 wide, with a canvas 720 wide,
    // are 72 units.
    return (event.position.x - mLastTouchScreenPosX) * ccCanvas_Rect->width() / static_cast<float>(Screen::size().x);
}

void GarageScene::SwipeTo(int index) {
    mTouchIsSpent = true;
    VeskApplication::Instance().TapticImpact(TapticImpactType::Medium);
    setSelectIndex(index);
}

void GarageScene::OnClickGoback() { LoadingScene::GotoScene("GameScene"); }

void GarageScene::OnClickPlay() {
    // The choice is made before the scene change is requested.
    mAttributePanel->SelectItem(shownItem());
    OnClickGoback();
}

void GarageScene::OnGemBuyFailed() {
    // Hidden by opacity alone; the callback given to the panel brings the page back.
    ccBottomPage_Group->setOpacity(0);
    GemGetPanel::Create(*ccPopupLayer, WhileAlive([this] { ccBottomPage_Group->setOpacity(1); }));
}

void GarageScene::OnUpgraded(ShopData& sd) {
    // An upgrade doesn't go through ResetPreview, so the name is refreshed here and the model
    // stays.
    ccname_Text->setText(sd.name());
    GameManager::PlayITOEffect("levelup", upgradeEffectParent(), kUpgradeEffectSeconds);
    SampleSound2D::PlayEffect(kUpgradeSound);
}

}  // namespace rumble
