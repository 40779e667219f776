#pragma once

#include "engine/scene/Child.h"
#include "framework/scene/SceneBase.h"

namespace rumble {

class CustomButton;
class Group;
class Rect;
class ShopData;
class ShopItemAttributePanel;
class ShopTagBox;
class Text;
class UIEvent;
struct PointerEvent;

/// A workshop in which the player browses the shop's items of one kind, one at a time.
class GarageScene : public SceneBase {
public:
    /// The position in the shop's list of the item on show. One outside the list is ignored.
    int selectIndex() const { return mSelectIndex; }
    void setSelectIndex(int index);

protected:
    /// Sets the garage up with its kind's panel, and shows `first` of `count` items.
    void Open(ShopItemAttributePanel& panel, int count, const ShopData& first);
    void OnFrame() override;

    virtual ShopData& shownItem() const = 0;
    /// Puts the shown item's model on display, and returns it.
    virtual Node& CreatePreview() = 0;
    /// Null for the top level of the scene.
    virtual Node* upgradeEffectParent() const = 0;
    /// Comes only until the touch is spent.
    virtual void OnDragScreen(const PointerEvent& event) = 0;
    virtual void OnTouchScreenEnd(const PointerEvent&) {}

    /// How far the finger has gone to the right since it came down, in canvas units.
    float TravelOf(const PointerEvent& event) const;
    /// The index that a swipe of that sign leads to, which may lie outside the list.
    int IndexAfterSwipe(float travel) const { return mSelectIndex + (travel > 0 ? -1 : 1); }
    bool HasItemAt(int index) const { return index >= 0 && index < mCount; }
    /// Steps to `index`, if there is such an item, and spends the touch.
    void SwipeTo(int index);

    Child<Node> ccBottomPage{this, "BottomPage"};

private:
    void WireButtons();
    void WireTouches();
    void OnTouchScreenBegin(const PointerEvent& event);
    void ResetPreview();
    void OnClickLeft() { setSelectIndex(mSelectIndex - 1); }
    void OnClickRight() { setSelectIndex(mSelectIndex + 1); }
    void OnClickGoback();
    void OnClickPlay();
    void OnGemBuyFailed();
    void OnUpgraded(ShopData& sd);

    Child<Rect> ccCanvas_Rect{this, "Canvas"};
    Child<UIEvent> ccFullScreenEvent_UIEvent{this, "FullScreenEvent"};
    Child<Group> ccBottomPage_Group{this, "BottomPage"};
    Child<CustomButton> ccleftArrow_CustomButton{this, "leftArrow"};
    Child<CustomButton> ccrightArrow_CustomButton{this, "rightArrow"};
    Child<CustomButton> ccgoback_CustomButton{this, "goback"};
    Child<Text> ccname_Text{this, "name"};
    Child<Node> cctagBox{this, "tagBox"};
    Child<Node> ccPopupLayer{this, "PopupLayer"};

    Ref<ShopItemAttributePanel> mAttributePanel;
    Ref<ShopTagBox> mShopTagBox;
    Ref<Node> mLastPreview;
    float mLastTouchScreenPosX = 0;
    int mCount = 0;
    int mSelectIndex = 0;
    /// A touch steps at most once.
    bool mTouchIsSpent = true;
};

}  // namespace rumble
