/*
 * Reads a state machine and then swaps its names for indexes. The nested Read methods store names
 * and check what can be judged on the spot; StateMachine::Read resolves the links last, since a
 * transition may lead to a state that is listed later. Resolving also gathers clipNames, from
 * which Playback builds its own clip list in the same order. A bad file ends in an exception, not
 * in a link left half resolved.
 */
#include "engine/anim/StateMachine.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"

namespace rumble {
namespace {

template <class List, class Value, class Key>
int IndexOf(const List& list, const Value& value, Key key) {
    // The first match wins, so a later entry with the same name or hash is never found.
    const auto found = std::ranges::find(list, value, key);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

std::shared_ptr<StateMachine> StateMachine::Load(const FilePath& file) {
    auto machine = std::make_shared<StateMachine>();
    Fields::ReadFile(file, *machine);
    return machine;
}

void StateMachine::Parameter::Read(Fields& fields) {
    fields("name", name);
    fields("lag", lagSeconds);
    // Parameters are looked up by this hash, both by links here and by Playback::parameter.
    hash = Animator::Hash(name);
}

void StateMachine::Motion::Read(Fields& fields) {
    fields("clip", clip.name);
    fields("by", by.name);
    fields("blend", blend);
    fields("at", at);
    // A clip excludes "by" and "blend", and without a clip both are needed. So a blend without
    // "by" throws, and so does a motion that is empty.
    if (clip ? by || !blend.empty() : !by || blend.empty()) throw Error("needs a clip, or a blend by a parameter");
    // Playback searches the parts by bisection, which needs rising order. Equal positions pass.
    if (!std::ranges::is_sorted(blend, {}, &Motion::at)) throw Error("the blend is out of order");
}

void StateMachine::Transition::Read(Fields& fields) {
    fields("to", to.name);
    fields("seconds", seconds);
    fields("if", ifSet.name);
    fields("unless", unlessSet.name);
    fields("atEnd", atEnd);
}

void StateMachine::State::Read(Fields& fields) {
    fields("name", name);
    // The hash covers the layer as well: a state "Run" is hashed as "Base Layer.Run".
    fullPathHash = Animator::Hash("Base Layer." + name);
    // Most states play the clip that they are named after.
    if (!fields("motion", motion)) motion.clip.name = name;
    fields("loop", loop);
    fields("mirror", mirror.name);
    fields("transitions", transitions);
}

void StateMachine::AimBones::Read(Fields& fields) {
    fields("body", body);
    fields("head", head);
    fields("leftArm", leftArm);
    fields("rightArm", rightArm);
}

void StateMachine::Read(Fields& fields) {
    fields("parameters", parameters);
    fields("states", states);
    fields("model", clips);
    // Written clips replace those of the model; the two sets are not merged.
    if (ClipSet written; written.ReadClips(fields)) clips = std::make_shared<ClipSet>(std::move(written));
    fields("root", root);
    fields("sides", sides);
    fields("aim", aim);
    fields("skins", skins);
    fields("seenWithin", seenWithinMetres);
    // Playback enters state 0 at once, so there must be one.
    if (states.empty()) throw Error("there are no states");
    // Skeleton finds the other side as 1 - side, which works for two alone. No sides at all means
    // that no bone is swapped.
    if (!sides.empty() && sides.size() != 2) throw Error("there must be two sides");
    // Has to follow the reading of parameters and states, in which the names are looked up.
    for (State& state : states) Resolve(state);
}

void StateMachine::Resolve(State& state) {
    Resolve(state.motion);
    ResolveParameter(state.mirror);
    for (Transition& transition : state.transitions) {
        transition.to.index = StateIndex(transition.to.name);
        ResolveParameter(transition.ifSet);
        ResolveParameter(transition.unlessSet);
    }
}

void StateMachine::Resolve(Motion& motion) {
    if (motion.clip) {
        // Every use gets an entry of its own, so two motions that play the same clip name it twice
        // in clipNames.
        motion.clip.index = static_cast<int>(clipNames.size());
        clipNames.push_back(motion.clip.name);
    }
    ResolveParameter(motion.by);
    for (Motion& part : motion.blend) Resolve(part);
}

void StateMachine::ResolveParameter(Link& link) const {
    // An empty link is optional and keeps its index of -1, so whoever uses one must test it before
    // indexing, as Playback::IsSet does.
    if (link) link.index = Within([&] { return link.name; }, [&] { return ParameterIndex(Animator::Hash(link.name)); });
}

int StateMachine::StateIndex(std::string_view name) const {
    const int index = IndexOf(states, name, &State::name);
    if (index < 0) throw Error("there is no state \"{}\"", name);
    return index;
}

int StateMachine::ParameterIndex(int hash) const {
    const int index = IndexOf(parameters, hash, &Parameter::hash);
    if (index < 0) throw Error("there is no such parameter");
    return index;
}

}  // namespace rumble
