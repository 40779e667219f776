/*
 * Plays a state machine on the nodes below the component. Read builds the Workings that the other
 * methods rest on, OnActivate shows a first pose, and OnStart enters the animator in a per-run
 * list that AdvanceAll steps through. A step runs in a fixed order: time, root motion, pose, aim.
 * Aiming comes last because it bends the bones that the pose has just set.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AimRig.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Guard.h"

namespace rumble {
namespace {

PerRun<std::vector<Ref<Animator>>> sStarted;

}  // namespace

struct Animator::Workings {
    Workings(Node& figure, std::shared_ptr<StateMachine> machineToPlay, std::shared_ptr<ClipSet> clipsToPlay)
        : machine(std::move(machineToPlay)),
          clips(std::move(clipsToPlay)),
          playback(*machine, *clips),
          skeleton(figure, *machine, clips->channels()) {
        if (machine->aim) rig.emplace(figure, *machine->aim);
    }

    // Members are initialised in the order of their declaration, and playback and skeleton are
    // built from what these two point to, so the two must stay above them.
    std::shared_ptr<StateMachine> machine;
    std::shared_ptr<ClipSet> clips;
    Playback playback;
    Skeleton skeleton;
    std::optional<AimRig> rig;
    // This bare pointer cannot tell when its object is destroyed. The reference below is to the
    // same object as a Component, and is checked before the pointer is used.
    Aiming* aiming = nullptr;
    Ref<Component> aimingComponent;
};

// Both are defined here because the unique_ptr needs the complete Workings, which the header only
// declares.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Read(Fields& fields) {
    std::shared_ptr<StateMachine> machine;
    if (!fields("machine", machine)) throw Error("needs a machine");
    std::shared_ptr<ClipSet> clips = machine->clips;
    // The machine's own clips stand unless a model is named; it is an error only when neither
    // supplies any.
    if (!fields("model", clips) && !clips) throw Error("needs a model");
    fields("realTime", mRealTime);
    fields("rootMotion", mRootMotion);
    mWorkings = std::make_unique<Workings>(node(), std::move(machine), std::move(clips));
}

Animator::Workings& Animator::workings() const {
    if (!mWorkings) throw Error("an animator must come from a template");
    return *mWorkings;
}

float Animator::GetFloat(int parameter) const { return workings().playback.parameter(parameter); }
void Animator::SetFloat(int parameter, float value) { workings().playback.parameter(parameter) = value; }

void Animator::SetFloat(int parameter, float value, float dampSeconds, float seconds) {
    SetFloat(parameter, Lerp(GetFloat(parameter), value, CatchUp(seconds, dampSeconds)));
}

void Animator::Play(std::string_view state) { CrossFade(state, 0); }

void Animator::CrossFade(std::string_view state, float seconds) {
    workings().playback.FadeTo(workings().machine->StateIndex(state), seconds);
}

void Animator::CrossFadeNormalized(std::string_view state, float share) {
    // A share of 0.25 in a state of 2 seconds fades for 0.5 seconds. During a transition, the
    // length is that of the state being left.
    CrossFade(state, share * currentState().length);
}

bool Animator::inTransition() const { return workings().playback.fading(); }
AnimatorStateInfo Animator::currentState() const { return workings().playback.leaving(); }
AnimatorStateInfo Animator::nextState() const { return workings().playback.entering(); }

void Animator::setSkin(std::string_view skin) {
    const auto& skins = workings().machine->skins;
    const auto chosen = skins.find(skin);
    if (chosen == skins.end()) throw Error("there is no skin \"{}\"", skin);
    for (const auto& [name, pieces] : skins) {
        for (const std::string& piece : pieces) {
            // Visibility depends on the chosen skin alone, not on the skin being looped over, so a
            // piece that two skins share stays shown whichever of them comes last.
            node().Descendant(piece).setActive(std::ranges::count(chosen->second, piece) > 0);
        }
    }
}

// It may be drawn before its first step.
void Animator::OnActivate() { workings().skeleton.Show(workings().playback.Shares()); }

void Animator::OnStart() {
    // The checked accessor throws here if no template has been read. Only animators that pass it
    // join the list, so the steps below use mWorkings directly.
    workings().aiming = node().Find<Aiming>();
    mWorkings->aimingComponent = dynamic_cast<Component*>(mWorkings->aiming);
    sStarted->emplace_back(*this);
}

void Animator::AdvanceAll(const Node* viewer) {
    std::erase_if(*sStarted, [](const Ref<Animator>& animator) { return !animator; });
    for (const Ref<Animator>& entry : *sStarted) {
        // An animator's step can run other components' code through OnAim, so an entry may have
        // gone since the list was cleared of dead ones.
        if (Animator* animator = entry.get(); animator && animator->live()) {
            Guard(*animator, [&] { animator->Advance(viewer); });
        }
    }
}

void Animator::Advance(const Node* viewer) {
    const float seconds = mRealTime ? Clock::realDelta() : Clock::delta();
    Playback& playback = mWorkings->playback;
    playback.Advance(seconds);
    if (mRootMotion) {
        const Vec3 travel = mWorkings->skeleton.Travel(playback.Shares());
        // Travel is in the figure's own space, so it is scaled and then turned into the parent's:
        // at scale 2, a step of 0.1 moves the node by 0.2 the way it faces.
        node().setLocalPosition(node().localPosition() + node().localRotation() * (node().localScale() * travel));
    }
    const float range = mWorkings->machine->seenWithinMetres;
    // Leaving only here lets a distant figure keep its time and its travel, so it is in the right
    // place when it comes into range. Without a viewer, or with an infinite range, the figure is
    // always posed.
    if (viewer && std::isfinite(range) && glm::distance(viewer->position(), node().position()) > range) return;
    mWorkings->skeleton.Show(playback.Shares());
    if (mWorkings->rig) AimFigure(seconds);
}

void Animator::AimFigure(float seconds) {
    Aim aim;
    const Component* source = mWorkings->aimingComponent.get();
    if (source && source->live()) mWorkings->aiming->OnAim(aim);
    // When the source is gone or not live, the empty aim is still applied, so the rig eases its
    // weights down to 0 instead of letting the figure snap back.
    mWorkings->rig->Apply(aim, seconds);
}

}  // namespace rumble
