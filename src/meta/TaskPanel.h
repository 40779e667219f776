#pragma once

#include "framework/ui/PopupPanel.h"

namespace rumble {

class CustomButton;
class Rect;
class TaskPanelItem;
class Text;

/// The three daily tasks. It pays those that are completed, and renews them once all are paid.
class TaskPanel final : public PopupPanel {
public:
    static void Create(Node& parent, Callback closeCallback);
    /// With nothing to claim it saves the tasks' progress and calls back at once.
    static void CreateWhenHasCompletedTask(Node& parent, Callback closeCallback);

private:
    void OnCreate() override;
    void ShowTasks();
    void ResetPage();
    void ResetTask();
    void OnTickBySecond();
    void OnGetTaskBegin(TaskPanelItem& sender);
    void OnGetTaskOver(TaskPanelItem& sender);
    void OnClickRefresh();

    Child<Node> ccgrid{this, "grid"};
    Child<CustomButton> ccclose_CustomButton{this, "close"};
    Child<CustomButton> ccrefresh_CustomButton{this, "refresh"};
    Child<CustomButton> ccnothanks_CustomButton{this, "nothanks"};
    Child<Text> ccnothanks_Text{this, "nothanks"};
    Child<Node> cccountdownNode{this, "countdownNode"};
    Child<Rect> cccountdownIcon_Rect{this, "countdownIcon"};
    Child<Text> cccountdown_Text{this, "countdown"};

    std::vector<TaskPanelItem*> mItems;
};

}  // namespace rumble
