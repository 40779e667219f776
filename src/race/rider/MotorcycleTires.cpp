/*
 * Shows and sounds what the rear wheel does on the ground. While riding, FeelSurface picks a
 * particle effect and the drag from the surface, and MarkSlide draws a trace and plays a trail
 * while the wheel slips sideways. Effects are kept by name and reused, and the name of the one
 * playing, empty for none, is the state that PlayTireEffect and StopTireEffect share.
 */
#include "data/GameManager.h"
#include "data/tables/items/MotorcycleTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "framework/scene/GameWorldUtils.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/VeskUtils.h"
#include "race/map/elements/MapElementSlowZone.h"
#include "race/rider/Motorcycle.h"

namespace rumble {
namespace {

using namespace GameWorldUtils;

constexpr float kRollingRpm = 1;
constexpr float kSlidingSlip = 0.01f;
constexpr float kTraceLingerSeconds = 5;
constexpr float kContactLiftMetres = 0.01f;
/// A sliding wheel touches the road, so this is far beyond it. A ray without an end, tilted with the motorcycle, would
/// search the whole road ahead or behind, and cost more the longer the level.
constexpr float kContactSearchMetres = 3;
constexpr LayerMask kWheelContactLayers = Layers::MaskOf(Layer_Road) | Layers::MaskOf(Layer_AccelerationRibbon);
constexpr std::string_view kSplashSound = "1035";

}  // namespace

void Motorcycle::FeelSurface(const std::optional<WheelHit>& ground) {
    // In the air or at a near standstill there is no surface, so the effect stops and the drag
    // falls back to the road's.
    const Node* surface = ground && mRearwheelCollider->rpm() > kRollingRpm ? &ground->collider->node() : nullptr;
    const auto* spill = surface && surface->layer() == Layer_SlowZone ? surface->Find<MapElementSlowZone>() : nullptr;
    if (spill) {
        PlayTireEffect(spill->ITOEffectName, spill->TriggerSoundKey);
    } else if (surface && surface->layer() == Layer_Road) {
        PlayTireEffect(defaultTireEffectName, {});
    } else {
        StopTireEffect();
    }
    // Set afresh on each call, so a spill's extra drag ends as soon as the wheel leaves it.
    mRigidbody->setDrag(kRoadDrag + (spill ? spill->drag : 0));
}

void Motorcycle::PlayTireEffect(const std::string& name, std::string_view soundKey) {
    // FeelSurface asks again in each running frame; without this check the effect and its sound
    // would restart each time.
    if (name == mLastPlayingTireEffectName) return;
    StopTireEffect();
    if (name.empty()) return;
    Ref<ParticleSystem>& effect = mTireEffects[name];
    if (!effect) effect = GameManager::PlayITOEffect(name, &node()).Get<ParticleSystem>();
    effect->Play();
    mLastPlayingTireEffectName = name;
    if (!soundKey.empty()) SampleSound2D::PlayEffect(kSplashSound);
}

void Motorcycle::StopTireEffect() {
    if (mLastPlayingTireEffectName.empty()) return;
    // The name is recorded only after its entry in mTireEffects has been filled, so the lookup
    // finds it.
    mTireEffects.at(std::exchange(mLastPlayingTireEffectName, {}))->Stop();
}

void Motorcycle::MarkSlide(const std::optional<WheelHit>& ground) {
    const bool sliding = (enableTireTrace || mTrailEffect) && ground && std::abs(ground->sidewaysSlip) > kSlidingSlip;
    // This runs on every frame without a slide, so EndSlide has to cope with having nothing to
    // end.
    if (!sliding) return EndSlide();

    const Vec3 contact = CalcRearWheelContactPoint();
    if (enableTireTrace) ExtendTireTrace(contact);
    if (mTrailEffect) {
        mTrailEffect->node().setPosition(contact);
        mTrailEffect->Play();
    }
}

void Motorcycle::ExtendTireTrace(const Vec3& point) {
    if (!mTireTrace) mTireTrace = VeskUtils::Instantiate(mTemplate->tireTrace).Get<LineRenderer>();
    mTireTrace->AddPoint(point);
}

void Motorcycle::EndSlide() {
    // Letting go of the line here makes the next slide start a new one instead of joining up with
    // the old, which stays visible for a while.
    if (mTireTrace) std::exchange(mTireTrace, nullptr)->node().DestroyAfter(kTraceLingerSeconds);
    if (mTrailEffect) mTrailEffect->Stop();
}

Vec3 Motorcycle::CalcRearWheelContactPoint() const {
    // The direction comes from the wheel's parent, so it tilts with the motorcycle but ignores the
    // wheel's own rotation. The zero as fourth component leaves out the translation.
    const Vec3 down = mRearwheel->parent()->matrix() * Vec4(-kUp, 0);
    const auto ground = Physics::CastRay(mRearwheel->position(), down, kContactSearchMetres, {kWheelContactLayers});
    // Stepping back against the ray lifts the mark 1 cm off the surface.
    return ground ? ground->point - down * kContactLiftMetres : kZero;
}

}  // namespace rumble
