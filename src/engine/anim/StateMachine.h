#pragma once

#include "engine/anim/ClipSet.h"

#include <optional>

namespace rumble {

/// The content of an ".animator" file: what an `Animator` can play, and when it moves on by itself.
/// Parameters, states and clips are written by name and kept by index.
struct StateMachine {
    static constexpr std::string_view kExtension = ".animator";
    static std::shared_ptr<StateMachine> Load(const FilePath& file);

    /// A name, and the place in its list that loading finds for it.
    struct Link {
        std::string name;
        int index = -1;

        explicit operator bool() const { return !name.empty(); }
    };

    /// A float, or a bool as 0 or 1.
    struct Parameter {
        std::string name;
        int hash = 0;
        /// Blends trail behind it by this long, which lets a bool fade.
        float lagSeconds = 0;

        void Read(Fields& fields);
    };

    /// A "clip", or a "blend" of motions that each lie "at" a value of the parameter "by", in rising order.
    struct Motion {
        Link clip;
        Link by;
        std::vector<Motion> blend;
        float at = 0;

        void Read(Fields& fields);
    };

    /// Taken once all the conditions that it has hold: "if" and "unless" a parameter is set, and "atEnd".
    struct Transition {
        Link to;
        float seconds = 0;
        Link ifSet;
        Link unlessSet;
        /// Waits until the fade would end together with the state's clip.
        bool atEnd = false;

        void Read(Fields& fields);
    };

    struct State {
        std::string name;
        int fullPathHash = 0;
        Motion motion;
        bool loop = false;
        /// The parameter that swaps left and right.
        Link mirror;
        std::vector<Transition> transitions;

        void Read(Fields& fields);
    };

    /// The bones that an `Aim` turns. An arm is its upper arm, forearm and hand.
    struct AimBones {
        std::string body;
        std::string head;
        std::vector<std::string> leftArm;
        std::vector<std::string> rightArm;

        void Read(Fields& fields);
    };

    void Read(Fields& fields);

    int StateIndex(std::string_view name) const;
    int ParameterIndex(int hash) const;

    std::vector<Parameter> parameters;
    /// The first is where it starts.
    std::vector<State> states;
    std::vector<std::string> clipNames;
    /// From "model" or "clips". Null when each animator names a model of its own.
    std::shared_ptr<ClipSet> clips;

    /// The bone whose travel is root motion.
    std::string root;
    /// What tells the name of a left bone from that of its right twin, such as [" L ", " R "].
    std::vector<std::string> sides;
    std::optional<AimBones> aim;
    /// The nodes that each skin shows.
    std::map<std::string, std::vector<std::string>, std::less<>> skins;
    /// Further than this from the viewer, a figure is not posed.
    float seenWithinMetres = INFINITY;

private:
    void Resolve(State& state);
    void Resolve(Motion& motion);
    void ResolveParameter(Link& link) const;
};

}  // namespace rumble
