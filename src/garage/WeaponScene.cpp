/*
 * Supplies the garage base with what is particular to weapons: the attribute panel, the number of
 * items, the weapon to open on and a model for the selected index. `Visit` leaves its choice in
 * `sSelected` before it loads the scene, and `OnCreate` takes it out again. Sticks go under one
 * root and spin, other weapons under a second root and flash, while both roots bob without end.
 */
#include "garage/WeaponScene.h"

#include "data/shop/ShopManager.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/scene/LoadingScene.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/UiHooks.h"
#include "framework/util/VeskUtils.h"
#include "garage/panels/ShopItemAttributePanel.h"
#include "race/rider/WeaponTrail.h"

namespace rumble {
namespace {

constexpr std::string_view kBareHandsModel = "Entities/Dress/Weapon/shoes";
constexpr float kSwipeCanvasUnits = 128;
constexpr float kBobMetres = 0.15f;
constexpr float kBobSeconds = 3;
constexpr float kGrowSeconds = 0.3f;
constexpr float kSpinSeconds = 3;

// Carries the choice over the scene load. `OnCreate` swaps it for null, so a weapon asked for once
// does not decide a later opening.
PerRun<ShopDataWeapon*> sSelected;

/// Weapons differ in length and have their origin at the grip. On display each is centred and one unit across.
void FitToDisplay(Node& model) {
    // The scale is one over the box's diagonal, and the centre is scaled too because the position
    // is in the parent's units. A box of size (0, 3, 4) centred on (0, 1, 2) gets scale 0.2 and
    // position (0, -0.2, -0.4).
    Bounds bounds;
    for (const Vec3& point : model.FindBelow<MeshRenderer>()->MeshPoints()) bounds.Enclose(point);
    const float scale = 1 / glm::length(bounds.size());
    model.setLocalScale(Vec3(scale));
    model.setLocalPosition(-bounds.center() * scale);
}

// Works on the node above the fitted model; scaling the model itself would overwrite what
// `FitToDisplay` has set.
void GrowAndSpin(Node& model) {
    model.setLocalScale(kZero);
    Tween::Scale(model, kOne, kGrowSeconds).With(Ease::outBack);
    // A full turn at even speed ends where it began, so the loop shows no seam.
    Tween::RotateLocal(model, {0, 0, 360}, kSpinSeconds).Relative().With(Ease::linear).Looping(Tween::kForever);
    if (auto* trail = model.FindBelow<WeaponTrail>()) trail->DestroyNow();
}

}  // namespace

void WeaponScene::Visit(ShopDataWeapon* selected) {
    *sSelected = selected;
    LoadingScene::GotoScene("WeaponScene");
}

void WeaponScene::OnCreate() {
    SceneBase::OnCreate();
    FillKeyedTexts(node());
    const ShopManager& shop = ShopManager::Instance();
    const ShopDataWeapon* first = std::exchange(*sSelected, nullptr);
    Open(ShopWeaponItemAttributePanel::Create(*ccBottomPage), static_cast<int>(shop.weapons().size()),
         first ? *first : shop.selectedWeapon());
    // The roots move, not the previews, so the bobbing runs on when a preview is replaced.
    for (Node* root : {&*ccWeaponRoot, &*ccGunRoot}) {
        Tween::MoveLocal(*root, Tween::Axis::y, kBobMetres, kBobSeconds)
            .Relative()
            .With(Ease::inOutSine)
            .Looping(Tween::kForever, Tween::Loop::backAndForth);
    }
}

ShopData& WeaponScene::shownItem() const { return *ShopManager::Instance().weapons().at(selectIndex()); }

Node& WeaponScene::CreatePreview() {
    const WeaponTemplate& weapon = *ShopManager::Instance().weapons().at(selectIndex())->templateRow();
    if (weapon.sound) SampleSound2D::PlayEffect(weapon.sound->key);
    const bool swung = weapon.type == WeaponType::stick;
    Node& preview = Node::Create("preview", swung ? &*ccWeaponRoot : &*ccGunRoot);
    FitToDisplay(VeskUtils::Instantiate(weapon.prefabPath.empty() ? kBareHandsModel : weapon.prefabPath, &preview));
    swung ? GrowAndSpin(preview) : GameManager::PlayFlash(preview);
    return preview;
}

void WeaponScene::OnDragScreen(const PointerEvent& event) {
    // A travel of exactly 128 units, to either side, is still too short.
    if (const float travel = TravelOf(event); std::abs(travel) > kSwipeCanvasUnits) SwipeTo(IndexAfterSwipe(travel));
}

}  // namespace rumble
