/*
 * Draws one task and runs its claim. A new task and a finished advert both lead to ResetState,
 * which redraws the row from the task's state and starts the claim if the task is completed.
 * BeginClaim fills the bar, and Pay then adds the gems and stamps the row; the two events let the
 * owner hold its page meanwhile and record the claim afterwards.
 */
#include "meta/TaskPanelItem.h"

#include "data/GameManager.h"
#include "data/progress/TaskNode.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UIAtlas.h"
#include "meta/Palette.h"

namespace rumble {
namespace {

constexpr float kFillSeconds = 0.6f;
constexpr float kTintSeconds = 0.3f;
constexpr float kStampSeconds = 0.6f;

}  // namespace

void TaskPanelItem::OnCreate() { cccomplete_CustomButton->onClick.Add(this, &TaskPanelItem::OnClickComplete); }

void TaskPanelItem::setTaskNode(TaskNode& task) {
    mTaskNode = &task;
    ResetState();
}

void TaskPanelItem::ResetState() {
    const TaskNode& task = taskNode();
    cccomplete_CustomButton->node().setActive(task.state() == TaskNode::State::processing);
    cctaskIcon_Image->setSprite(UIAtlas::GetSprite(fmt::format("task_{}", EnumName(task.templateRow()->type))));
    ccdescription_Text->setText(task.description());
    ccgemRewardCount_Text->setText(GameManager::KM(task.templateRow()->gemRewardCount));
    SetProgress(task.instanceValue());
    ccfillValue_Image->setFill(task.progress());
    ShowClaimed(task.state() == TaskNode::State::getted);
    // Comes last, as it sets the bar and the count drawn above back to the point where the filling
    // starts.
    if (task.state() == TaskNode::State::completed) BeginClaim();
}

void TaskPanelItem::ShowClaimed(bool claimed) {
    // A row is used again when tasks are renewed. A tint or stamp still running from the last
    // claim would otherwise go on changing what is set here.
    Tween::KillAll(*ccgetted);
    Tween::KillAll(*ccbg_Image);
    ccgetted->setLocalScale(claimed ? kOne : kZero);
    ccbg_Image->setColor(claimed ? Palette::kGreen : Palette::kPaper);
    ColorTexts(claimed ? kWhite : Palette::kSlate);
}

void TaskPanelItem::ColorTexts(const Color& color) {
    Palette::Write(*ccdescription_Text, color);
    Palette::Write(*ccgemRewardCount_Text, color);
}

void TaskPanelItem::SetProgress(int value) {
    ccprogress_Text->setText(Format("{0}/{1}", value, taskNode().templateRow()->value));
}

void TaskPanelItem::BeginClaim() {
    onGetTaskBegin(*this);
    const auto target = static_cast<float>(taskNode().templateRow()->value);
    // With an initial value of 3 and a target of 10, the bar runs from 0.3 to 1 and the text from
    // 3/10 to 10/10. The target must be above 0.
    const float from = static_cast<float>(taskNode().initialValue()) / target;
    const auto showShare = [this, target](float share) {
        // One share drives both bar and count. The cast cuts off the fraction, so a share of 0.57
        // of 10 reads 5.
        ccfillValue_Image->setFill(share);
        SetProgress(static_cast<int>(share * target));
    };
    // Drawn at once, so that the full bar is not seen before the tween's first step.
    showShare(from);
    Tween::Value(
        this, [from] { return from; }, showShare, 1.0f, kFillSeconds)
        .With(Ease::outSine)
        .OnRealTime()
        .Then([this] { Pay(); });
}

void TaskPanelItem::Pay() {
    ccbg_Image->Tint(Palette::kGreen, kTintSeconds).OnRealTime();
    ColorTexts(kWhite);
    // The stamp waits for the tint to end: it starts after 0.3 s and settles at 0.9 s.
    Tween::Scale(*ccgetted, kOne, kStampSeconds).With(Ease::outBounce).After(kTintSeconds).OnRealTime();
    GameManager::FlyGemFrom(node());
    GameManager::AddGem(taskNode().templateRow()->gemRewardCount, "completeTask");
    // The gems are already added when the owner marks the task as claimed and saves.
    onGetTaskOver(*this);
}

void TaskPanelItem::OnClickComplete() {
    GameManager::PlayRewardsVideoAds(eAdsTag::reward_complete_task, WhileAlive([this](bool earned) {
                                         // The state is read when the advert ends, since the task
                                         // may have moved on by then; only one still in progress
                                         // is completed this way. ResetState then picks up the new
                                         // state and can begin the claim.
                                         if (!earned || taskNode().state() != TaskNode::State::processing) return;
                                         taskNode().CompleteImmediate();
                                         ResetState();
                                     }));
}

}  // namespace rumble
