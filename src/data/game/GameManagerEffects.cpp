/*
 * Creates visual effects from templates found by path and attaches, aims or times them. The named
 * helpers only build a path, and the coin, gem and flag flights share one route that looks up the
 * matching icon in the token box and then launches the effect towards it. Some effects get a timed
 * end here, while others are returned to the caller with no lifetime set.
 */
#include "data/GameManager.h"
#include "data/ParticleSystemTarget.h"
#include "data/TokenBox.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/PopupPanel.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr std::string_view kFlySound = "1010";
constexpr float kFlySeconds = 2;
constexpr int kFingerHintOrder = 100;

// The pointer to member picks which icon of the box to fly to. Without a token box nothing is
// played, not even the sound.
void FlyToTokenBox(std::string_view path, const Node& begin, Child<Node> TokenBox::*icon) {
    if (TokenBox* box = TokenBox::instance()) GameManager::PlayFlyEffect(path, begin, *(box->*icon));
}

}  // namespace

Node& GameManager::PlayEffect(std::string_view name, Node* parent) {
    // The name serves as both folder and template, so "flash" loads "Effect/flash/flash".
    return VeskUtils::Instantiate(fmt::format("Effect/{0}/{0}", name), parent);
}

Node& GameManager::PlayITOEffect(std::string_view name, Node* parent, float delayDestroy) {
    Node& effect = VeskUtils::Instantiate(fmt::format("Effect/ITO/{}", name), parent);
    // A delay of 0 or less sets no timed end, and the effect stays until something else removes
    // it.
    if (delayDestroy > 0) effect.DestroyAfter(delayDestroy);
    return effect;
}

void GameManager::PlayFlash(Node& parent) {
    // The search starts at the parent, whose mesh the flash is to cover. If no mesh is found, the
    // particle system keeps the surface setting of its template.
    const Node& flash = PlayEffect("flash", &parent);
    // A template that nests its model has the mesh further down.
    if (auto* surface = parent.FindBelow<MeshRenderer>()) flash.Get<ParticleSystem>().setSurface(*surface);
}

void GameManager::PlayFlyEffect(std::string_view path, const Node& begin, Node& end) {
    SampleSound2D::PlayEffect(kFlySound);
    Node& effect = VeskUtils::Instantiate(path);
    // The start is taken once, as a position, while the end is handed over as a node.
    effect.setPosition(begin.position());
    effect.Get<ParticleSystemTarget>().Target = end;
    effect.DestroyAfter(kFlySeconds);
}

void GameManager::FlyCoinFrom(const Node& begin) { FlyToTokenBox("Effect/gold/gold", begin, &TokenBox::cccoinIcon); }
void GameManager::FlyGemFrom(const Node& begin) { FlyToTokenBox("Effect/gold/gem", begin, &TokenBox::ccgemIcon); }
void GameManager::FlyFlagFrom(const Node& begin) { FlyToTokenBox("Effect/gold/flag", begin, &TokenBox::ccflagIcon); }

void GameManager::TranslateEffectSimulationWorldToCustom(Node& node, Node& customSimulationSpace) {
    for (ParticleSystem* system : node.AllBelow<ParticleSystem>()) {
        // Only systems that simulate in world space are moved to the custom one; those with
        // another setting keep it.
        if (system->space() == ParticleSystem::Space::world) system->setCustomSpace(customSimulationSpace);
    }
}

Node& GameManager::ShowFingerHint(Node& parent) {
    Node& finger = VeskUtils::Instantiate("Skeletal/finger", &parent);
    RaisedButton::Raise(parent, kFingerHintOrder, finger);
    return finger;
}

}  // namespace rumble
