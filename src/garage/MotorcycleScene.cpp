/*
 * Fills the garage browser with the shop's motorcycles. Visit leaves a choice in a per-run slot
 * and requests the scene, whose OnCreate picks it up. A drag rolls the root that carries the model
 * and steps to a neighbour once the roll passes a limit; a touch that ends without a step springs
 * back.
 */
#include "garage/MotorcycleScene.h"

#include "data/shop/ShopManager.h"
#include "engine/tween/Tween.h"
#include "framework/scene/LoadingScene.h"
#include "garage/PreviewMotorcycle.h"
#include "garage/panels/ShopItemAttributePanel.h"

namespace rumble {
namespace {

constexpr float kDropMetres = 0.6f;
constexpr float kDropSeconds = 0.6f;
constexpr float kSpringBackSeconds = 0.3f;
constexpr float kMetresPerCanvasUnit = 0.003f;
/// The motorcycle follows the finger freely this far, and then ever less, up to twice as far.
constexpr float kFreeRollMetres = 0.15f;
constexpr float kStepMetres = 0.2f;

PerRun<ShopDataMotorcycle*> sSelected;

}  // namespace

void MotorcycleScene::Visit(ShopDataMotorcycle* selected) {
    *sSelected = selected;
    LoadingScene::GotoScene("MotorcycleScene");
}

void MotorcycleScene::OnCreate() {
    SceneBase::OnCreate();
    const ShopManager& shop = ShopManager::Instance();
    // Taken out of the slot, so that a later opening doesn't find the same choice again.
    const ShopDataMotorcycle* first = std::exchange(*sSelected, nullptr);
    Open(ShopMotorItemAttributePanel::Create(*ccBottomPage), static_cast<int>(shop.motorcycles().size()),
         first ? *first : shop.selectedMotorcycle());
}

ShopData& MotorcycleScene::shownItem() const { return *ShopManager::Instance().motorcycles().at(selectIndex()); }

Node& MotorcycleScene::CreatePreview() {
    // After a swipe the root is still off centre, and the spent touch brings no spring-back, so it
    // is centred here.
    RollTo(0);
    Node& model =
        PreviewMotorcycle::Create(*ShopManager::Instance().motorcycles().at(selectIndex())->templateRow(), *ccMotorRoot)
            .node();
    // The drop moves the model and the roll moves its parent, so they don't write the same
    // position.
    model.setLocalPosition(kUp * kDropMetres);
    Tween::MoveLocal(model, kZero, kDropSeconds).With(Ease::outBounce);
    return model;
}

void MotorcycleScene::OnDragScreen(const PointerEvent& event) {
    const float offset = GetOffset(event);
    RollTo(offset);
    // Comes after the roll, since a step centres the root again. At the list's end the touch stays
    // unspent and goes on stretching.
    if (std::abs(offset) > kStepMetres && HasItemAt(IndexAfterSwipe(offset))) SwipeTo(IndexAfterSwipe(offset));
}

void MotorcycleScene::OnTouchScreenEnd(const PointerEvent&) {
    Tween::KillAll(*ccMotorRoot);
    Tween::MoveLocal(*ccMotorRoot, kZero, kSpringBackSeconds).With(Ease::outBounce);
}

float MotorcycleScene::GetOffset(const PointerEvent& event) const {
    const float pulled = TravelOf(event) * kMetresPerCanvasUnit;
    const float beyond = std::abs(pulled) - kFreeRollMetres;
    // 100 canvas units pull 0.3 m, 0.15 beyond the free part, and give 0.3 - 0.15 / 1.15, about
    // 0.17 m. The step at 0.2 m takes about 217 units.
    return beyond <= 0 ? pulled : std::copysign(2 * kFreeRollMetres - kFreeRollMetres / (1 + beyond), pulled);
}

void MotorcycleScene::RollTo(float offset) {
    // A spring-back still running would overwrite the position set below.
    Tween::KillAll(*ccMotorRoot);
    ccMotorRoot->setLocalPosition(kForward * offset);
}

}  // namespace rumble
