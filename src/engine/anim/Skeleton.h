#pragma once

#include "engine/anim/Playback.h"
#include "engine/scene/Node.h"

namespace rumble {

/// The nodes that one animator's clips move.
class Skeleton {
public:
    Skeleton(Node& figure, const StateMachine& machine, const std::vector<Channel>& channels);

    /// Blends the clips and puts every node in its place.
    void Show(const std::vector<Playback::Share>& shares);
    /// How far the root bone has gone in this frame, in the figure's own space.
    Vec3 Travel(const std::vector<Playback::Share>& shares) const;

private:
    struct Binding {
        /// Null for the root bone's position, which moves the figure or nothing.
        Ref<Node> node;
        Channel::Property property{};
        /// The channel of the same bone on the other side, or this one.
        size_t twin = 0;
    };

    void AddMirrored(const Clip& clip, float seconds, float weight);

    std::vector<Binding> mBindings;
    std::optional<size_t> mRootChannel;
    Pose mPose;
};

}  // namespace rumble
