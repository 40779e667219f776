/*
 * Runs the life of modal panels and keeps raised buttons in step with them. A panel plays its
 * entrance on creation, and Close ends it once. RaisedButton gives a button its own canvas and
 * rechecks it every late frame, asking PopupPanel::Covers whether a panel now hides it.
 */
#include "framework/ui/PopupPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/Motions.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

const Color kBackdropAtFirst{0.04f, 0.04f, 0.08f, 0.3f};
constexpr float kBackdropOpacity = 0.7f;
constexpr float kEntranceSeconds = 0.5f;
const Vec3 kFrameDropsFrom{0, 150, 0};
const Vec3 kFrameTiltDegrees{30, 30, 0};
constexpr float kPopIntervalSeconds = 0.3f;

void Darken(Image& backdrop) {
    backdrop.setColor(kBackdropAtFirst);
    Tween::Fade(backdrop, kBackdropOpacity, kEntranceSeconds).With(Ease::linear).OnRealTime();
}

void DropIn(Node& frame) {
    frame.setLocalPosition(kFrameDropsFrom);
    frame.setLocalEuler(kFrameTiltDegrees);
    Tween::RotateLocal(frame, kZero, kEntranceSeconds).With(Ease::outBounce).OnRealTime();
    Tween::MoveLocal(frame, Tween::Axis::y, 0, kEntranceSeconds).With(Ease::outBounce).OnRealTime();
}

// Three parts start at 0, 0.3 and 0.6 seconds, so with PopIn's own 0.3 seconds each starts as the
// one before it settles.
void PopInTurn(const std::vector<Node*>& parts) {
    for (float delay = 0; Node * part : parts) {
        PopIn(*part, delay);
        delay += kPopIntervalSeconds;
    }
}

}  // namespace

bool PopupPanel::Covers(const Node& node) {
    Canvas* root = Canvas::RootOf(node);
    if (!root) return false;
    const std::vector<PopupPanel*> open = root->node().AllBelow<PopupPanel>();
    // A button inside an open panel is not covered by that panel, but a second open panel that
    // does not hold it does cover it.
    return std::ranges::any_of(open, [&](const PopupPanel* panel) { return !node.IsWithin(panel->node()); });
}

void PopupPanel::OnCreate() { PlayEntrance(); }

// Each step sets its starting pose first, so the entrance can be replayed. A panel without "bg" or
// "frame" skips that step.
void PopupPanel::PlayEntrance() {
    if (auto* backdrop = VeskUtils::FindComponent<Image>(node(), "bg")) Darken(*backdrop);
    if (Node* frame = node().FindChild("frame")) DropIn(*frame);
    PopInTurn(popupTransforms());
}

void PopupPanel::Close() {
    // Set before the handlers run, so one that calls Close again returns here.
    if (std::exchange(mClosed, true)) return;
    node().Destroy();
    onClose();
}

void RaisedButton::Raise(Node& button, int order, Node& hint) {
    auto* raised = button.Find<RaisedButton>();
    if (raised) {
        raised->mHint = hint;
    } else {
        // Ownership is settled before GetOrAdd below creates a canvas. A later Raise keeps the
        // first answer, as by then a canvas exists either way.
        raised = &button.Add<RaisedButton>(hint, !button.Find<Canvas>());
    }
    button.GetOrAdd<Canvas>().setOrder(order);
    raised->Follow();
}

void RaisedButton::Follow() {
    auto* canvas = node().Find<Canvas>();
    if (!mHint) {
        // A canvas that the button had before it was raised stays.
        if (canvas && mOwnsCanvas) canvas->Destroy();
        return Destroy();
    }
    if (canvas) canvas->setEnabled(mHint->active() && !PopupPanel::Covers(node()));
}

}  // namespace rumble
