#include "framework/ui/FingerHint.h"

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"

#include <array>

namespace rumble {

// The hand's sprite about its tip, grown by the clip's moves and squashes (see Animators/finger).
const Area FingerHint::kReach{{-10, -56}, {152, 80}};

namespace {

/// How far the parent may move from one frame to the next and still count as at rest, in pixels.
constexpr float kRestPixels = 1.5f;
/// A new place is looked for once the parent rests this far from where the hand was placed for it, in pixels.
constexpr float kMovedPixels = 6;
/// How far the hand keeps from a text's glyphs, in canvas units: texts may pulse.
constexpr float kTextMargin = 8;
/// What covering a pixel costs: off the safe screen, a text's, another button's.
constexpr float kOffScreenCost = 4;
constexpr float kTextCost = 1;
constexpr float kButtonCost = 0.5f;
/// Where along an edge the tip may go, best first.
constexpr std::array kShares{0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.25f, 0.75f, 0.15f, 0.85f};

/// A side of the parent: which way the hand lies from its tip, as quarter turns from the right.
struct Side {
    int quarterTurns;

    Vec2 outward() const {
        constexpr std::array<Vec2, 4> kWays{Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)};
        return kWays[quarterTurns % 4];
    }
    /// The tip's share of the parent's box, `along` its edge.
    Vec2 TipShare(float along) const {
        const Vec2 out = outward();
        return out.x != 0 ? Vec2(out.x > 0 ? 1 : 0, along) : Vec2(along, out.y > 0 ? 1 : 0);
    }
    Area Turned(const Area& box) const {
        Area turned = box;
        for (int turn = 0; turn < quarterTurns % 4; ++turn) {
            turned = {{-turned.max.y, turned.min.x}, {-turned.min.y, turned.max.x}};
        }
        return turned;
    }
};

float Size(const Area& area) { return area.empty() ? 0 : area.size().x * area.size().y; }

float Covered(const Area& box, const std::vector<Area>& areas) {
    float covered = 0;
    for (const Area& area : areas) covered += Size(box.Overlap(area));
    return covered;
}

/// Whether two boxes have about the same middle. A button that pulses stays at rest.
bool Near(const Area& one, const Area& other, float pixels) {
    return glm::distance(one.center(), other.center()) <= pixels;
}

Area SafeScreen() {
    const Vec4 safe = Screen::safeArea();
    return {{safe.x, safe.y}, {safe.x + safe.z, safe.y + safe.w}};
}

}  // namespace

Area FingerHint::GlyphsOnScreen(const Text& text) {
    const Area own = text.node().Get<Rect>().area();
    Area shown = Canvas::ScreenArea(text.node());
    if (own.empty()) return shown;
    const Area glyphs = text.mesh().bounds;
    const Vec2 scale = shown.size() / own.size();
    return {shown.min + (glyphs.min - own.min) * scale, shown.min + (glyphs.max - own.min) * scale};
}

void FingerHint::OnLateFrame() {
    const Node* target = node().parent();
    if (!target || !target->Find<Rect>()) return;
    const Area seen = Canvas::ScreenArea(*target);
    const bool resting = mLastSeen && Near(seen, *mLastSeen, kRestPixels);
    mLastSeen = seen;
    if (!resting || seen.empty() || (mPlacedFor && Near(seen, *mPlacedFor, kMovedPixels))) return;
    mPlacedFor = seen;
    PlaceBeside(seen);
}

void FingerHint::PlaceBeside(const Area& target) {
    const Node& parent = *node().parent();
    const Area own = parent.Get<Rect>().area();
    const Vec2 pixelsPerUnit = own.empty() ? Vec2(1) : target.size() / own.size();

    std::vector<Area> texts;
    std::vector<Area> buttons;
    for (Canvas* canvas : Canvas::BackToFront()) {
        for (Text* text : canvas->node().AllBelow<Text>()) {
            if (!text->text().empty() && Canvas::IsVisible(text->node()))
                texts.push_back(FingerHint::GlyphsOnScreen(*text).Grown(kTextMargin * pixelsPerUnit.x));
        }
        for (CustomButton* button : canvas->node().AllBelow<CustomButton>()) {
            const Node& other = button->node();
            if (parent.IsWithin(other) || other.IsWithin(parent) || !Canvas::IsVisible(other)) continue;
            buttons.push_back(Canvas::ScreenArea(other));
        }
    }

    const Area screen = SafeScreen();
    const bool facesRight = target.center().x < screen.center().x;
    const std::array sides{Side{facesRight ? 0 : 2}, Side{facesRight ? 2 : 0}, Side{1}, Side{3}};
    Side best = sides[0];
    float bestAlong = kShares[0];
    float bestCost = INFINITY;
    for (const Side side : sides) {
        for (const float along : kShares) {
            const Area reach = side.Turned(kReach);
            const Area box{target.At(side.TipShare(along)) + reach.min * pixelsPerUnit,
                           target.At(side.TipShare(along)) + reach.max * pixelsPerUnit};
            const float cost = kOffScreenCost * (Size(box) - Size(box.Overlap(screen))) +
                               kTextCost * Covered(box, texts) + kButtonCost * Covered(box, buttons);
            if (cost < bestCost) std::tie(best, bestAlong, bestCost) = std::tuple(side, along, cost);
        }
    }

    Rect& rect = node().Get<Rect>();
    rect.setAnchoredPosition(own.At(best.TipShare(bestAlong)) - own.center());
    node().setLocalEuler({0, 0, 90.0f * static_cast<float>(best.quarterTurns)});
    node().setLocalScale(kOne);
}

void FingerHint::OnCreate() { node().setLocalScale(kZero); }

}  // namespace rumble
