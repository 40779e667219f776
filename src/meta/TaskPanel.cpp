/*
 * Shows the daily tasks, records their claims and decides when they may be renewed. OnCreate gives
 * each row its task; a row with a completed one announces its claim, animates it, pays and reports
 * to OnGetTaskOver, which marks the task and saves. ResetPage then chooses between two states:
 * tasks left, with a close button, or all claimed, with the refresh offer and a countdown. Renewal
 * goes through ResetTask, from the countdown or after an advert.
 */
#include "meta/TaskPanel.h"

#include "data/GameManager.h"
#include "data/progress/TaskManager.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"
#include "meta/Countdown.h"
#include "meta/TaskPanelItem.h"

namespace rumble {
namespace {

constexpr float kCountdownIconGap = 8;

TaskManager& tasks() { return TaskManager::Instance(); }

}  // namespace

void TaskPanel::Create(Node& parent, Callback closeCallback) {
    VeskUtils::Instantiate("UI/Prefabs/TaskPanel", &parent).Add<TaskPanel>().onClose.Add(std::move(closeCallback));
}

void TaskPanel::CreateWhenHasCompletedTask(Node& parent, Callback closeCallback) {
    if (tasks().hasCompletedTask()) return Create(parent, std::move(closeCallback));
    tasks().Save();
    if (closeCallback) closeCallback();
}

void TaskPanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    mItems = ccgrid->AllBelow<TaskPanelItem>();
    // The handlers go in before ShowTasks, because a row that is given a completed task raises
    // onGetTaskBegin at once.
    for (TaskPanelItem* item : mItems) {
        item->onGetTaskBegin.Add(this, &TaskPanel::OnGetTaskBegin);
        item->onGetTaskOver.Add(this, &TaskPanel::OnGetTaskOver);
    }
    ShowTasks();
    ccclose_CustomButton->onClick.Add(this, &TaskPanel::Close);
    ccnothanks_CustomButton->onClick.Add(this, &TaskPanel::Close);
    ccnothanks_Text->setText(GameManager::GetText("@6006"));
    ccrefresh_CustomButton->onClick.Add(this, &TaskPanel::OnClickRefresh);
    // Only now, because the rows animate from the counts of the save before.
    tasks().Save();
    ResetPage();
}

void TaskPanel::ShowTasks() {
    // There must be at least as many tasks as rows in the grid.
    for (size_t i = 0; i < mItems.size(); ++i) mItems[i]->setTaskNode(tasks().taskNodes().at(i));
}

void TaskPanel::ResetPage() {
    const bool allClaimed = tasks().allTaskGetted();
    ccrefresh_CustomButton->node().setActive(allClaimed);
    ccnothanks_CustomButton->node().setActive(allClaimed);
    cccountdownNode->setActive(allClaimed);
    ccclose_CustomButton->node().setActive(!allClaimed);
    CancelCall(&TaskPanel::OnTickBySecond);
    if (allClaimed) Countdown::Restart(*this, &TaskPanel::OnTickBySecond);
}

void TaskPanel::ResetTask() {
    tasks().ResetTask();
    ShowTasks();
    ResetPage();
}

void TaskPanel::OnTickBySecond() {
    // ResetTask ends in ResetPage, which cancels this tick and starts it again only if everything
    // is claimed.
    if (tasks().canRefresh()) return ResetTask();
    cccountdown_Text->setText(GameManager::GetText("@6002") + " " + Countdown::ToText(tasks().refreshRemainingTimes()));
    // The text changes width as the time runs down, so the icon is placed anew at each tick. With
    // an icon 40 wide and a text 160 wide, x is -8 - 200 / 2 = -108.
    const float widths = cccountdownIcon_Rect->width() + cccountdown_Text->preferredWidth();
    cccountdownIcon_Rect->setAnchoredPosition({-kCountdownIconGap - widths / 2, 0});
}

// A row pays only when its bar has filled, so the close button is held until OnGetTaskOver.
void TaskPanel::OnGetTaskBegin(TaskPanelItem&) { ccclose_CustomButton->setEnabled(false); }

void TaskPanel::OnGetTaskOver(TaskPanelItem& sender) {
    TaskNode& task = sender.taskNode();
    const TaskTemplate& row = *task.templateRow();
    GameManager::TrackActivity(eTrackActivityType::task, "diamond", row.gemRewardCount, row.key);
    // The claim must be marked before Save, which stores it, and before ResetPage, which asks
    // whether all tasks are claimed.
    task.Get();
    tasks().ResetRefreshTime();
    ccclose_CustomButton->setEnabled(true);
    tasks().Save();
    ResetPage();
}

void TaskPanel::OnClickRefresh() {
    GameManager::PlayRewardsVideoAds(eAdsTag::reward_refresh_task, WhileAlive([this](bool earned) {
                                         // Midnight may have dealt new tasks while the advert played.
                                         if (earned && tasks().allTaskGetted()) ResetTask();
                                     }));
}

}  // namespace rumble
