/*
 * Turns the weighted clips of a Playback into node transforms. The constructor ties every channel
 * to its node and to the channel of its twin; Show sums the clips into mPose and then writes that
 * to the nodes. Travel measures the root's movement apart from the pose, as that channel is tied
 * to no node. Bindings, pose and clips share one channel order, so an index is good for all of
 * them.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Error.h"
#include "engine/tween/Tween.h"

namespace rumble {
namespace {

using Property = Channel::Property;

// With sides " L " and " R ", "Arm L Hand" becomes "Arm R Hand". A name with neither mark comes
// back unchanged, so a bone in the middle is its own twin. Taking the other side as 1 - side needs
// exactly two sides, or none.
std::string TwinName(std::string name, const std::vector<std::string>& sides) {
    for (size_t side = 0; side < sides.size(); ++side) {
        const size_t at = name.find(sides[side]);
        if (at != std::string::npos) return name.replace(at, sides[side].size(), sides[1 - side]);
    }
    return name;
}

/// Reflects across x = 0, which takes a rig whose bones are unrotated at rest.
Vec4 Mirrored(const Vec4& value, Property property) {
    // Position flips along x. A rotation about x survives the reflection, while those about y and
    // z turn the other way.
    if (property == Property::position) return value * Vec4(-1, 1, 1, 1);
    return property == Property::rotation ? value * Vec4(1, -1, -1, 1) : value;
}

float TimeInClip(const Playback::Share& share, double time) {
    const double length = share.clip->seconds();
    // A looping clip of length 1 at time 2.5 is read at 0.5. Without a loop the time is passed on
    // as it is, even past the end.
    return static_cast<float>(share.loop ? time - std::floor(time / length) * length : time);
}

void Apply(Node& node, Property property, const Vec4& value) {
    switch (property) {
        case Property::position: return node.setLocalPosition(value);
        case Property::rotation: return node.setLocalRotation(Unpacked(value));
        case Property::scale: return node.setLocalScale(value);
        case Property::opacity: return node.Get<Fadeable>().setOpacity(Clamp01(value.x));
    }
}

}  // namespace

Skeleton::Skeleton(Node& figure, const StateMachine& machine, const std::vector<Channel>& channels)
    : mPose(channels.size()) {
    for (const Channel& channel : channels) {
        // The twin must have the same property too: a left hand with a rotation channel needs one
        // for the right hand.
        const auto twin = std::ranges::find(channels, Channel{TwinName(channel.node, machine.sides), channel.property});
        if (twin == channels.end()) throw Error("\"{}\" has no twin on the other side", channel.node);
        const bool isRoot = channel == Channel{machine.root, Property::position};
        if (isRoot) mRootChannel = mBindings.size();
        mBindings.push_back({isRoot ? nullptr : &figure.Descendant(channel.node), channel.property,
                             static_cast<size_t>(twin - channels.begin())});
    }
}

void Skeleton::Show(const std::vector<Playback::Share>& shares) {
    // The shares are added up from zero, so a pose left from the last frame would leak into this
    // one.
    std::ranges::fill(mPose, Vec4(0));
    for (const Playback::Share& share : shares) {
        const float seconds = TimeInClip(share, share.to);
        share.mirrored ? AddMirrored(*share.clip, seconds, share.weight)
                       : share.clip->AddTo(mPose, seconds, share.weight);
    }
    for (size_t channel = 0; channel < mPose.size(); ++channel) {
        if (Node* node = mBindings[channel].node.get()) Apply(*node, mBindings[channel].property, mPose[channel]);
    }
}

void Skeleton::AddMirrored(const Clip& clip, float seconds, float weight) {
    for (size_t channel = 0; channel < mPose.size(); ++channel) {
        const Binding& binding = mBindings[channel];
        // The value comes from the other side's channel, so the left hand does what the clip has
        // the right hand do, reflected.
        const Vec4 value = Mirrored(clip.ValueAt(binding.twin, seconds), binding.property);
        mPose[channel] += Nearest(value, mPose[channel], binding.property) * weight;
    }
}

Vec3 Skeleton::Travel(const std::vector<Playback::Share>& shares) const {
    if (!mRootChannel) return kZero;
    Vec4 travel(0);
    for (const Playback::Share& share : shares) {
        const float length = share.clip->seconds();
        const auto rootAt = [&](float seconds) { return share.clip->ValueAt(*mRootChannel, seconds); };
        // Counts the loop ends that the frame crossed. With a length of 1 and a root that moves 2
        // per second, going from 0.9 to 1.1 gives 0.2 - 1.8, plus one lap of 2: a step of 0.4.
        // Without the laps the figure would jump back at every loop end.
        const float laps = share.loop ? std::floor(share.to / length) - std::floor(share.from / length) : 0;
        const Vec4 step = rootAt(TimeInClip(share, share.to)) - rootAt(TimeInClip(share, share.from)) +
                          (rootAt(length) - rootAt(0)) * laps;
        travel += (share.mirrored ? Mirrored(step, Property::position) : step) * share.weight;
    }
    return travel;
}

}  // namespace rumble
