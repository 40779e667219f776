#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Child.h"

namespace rumble {

class CustomButton;
class Image;
class TaskNode;
class Text;

/// A row of the task panel. Given a completed task, it fills its bar and pays the reward, on real time.
class TaskPanelItem final : public Component {
public:
    TaskNode& taskNode() const { return *mTaskNode; }
    void setTaskNode(TaskNode& task);

    Event<TaskPanelItem&> onGetTaskBegin;
    /// The reward has been paid.
    Event<TaskPanelItem&> onGetTaskOver;

private:
    void OnCreate() override;
    void ResetState();
    void ShowClaimed(bool claimed);
    void ColorTexts(const Color& color);
    void SetProgress(int value);
    void BeginClaim();
    void Pay();
    void OnClickComplete();

    Child<Image> ccbg_Image{this, "bg"};
    Child<Image> cctaskIcon_Image{this, "taskIcon"};
    Child<Text> ccdescription_Text{this, "description"};
    Child<Image> ccfillValue_Image{this, "fillValue"};
    Child<Text> ccprogress_Text{this, "progress"};
    Child<Text> ccgemRewardCount_Text{this, "gemRewardCount"};
    Child<CustomButton> cccomplete_CustomButton{this, "complete"};
    Child<Node> ccgetted{this, "getted"};

    TaskNode* mTaskNode = nullptr;
};

}  // namespace rumble
