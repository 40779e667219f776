#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

namespace rumble {

/// How far a state has been played.
struct AnimatorStateInfo {
    /// `Animator::Hash` of "Base Layer." and the state's name.
    int fullPathHash = 0;
    /// 1 for each time through.
    float normalizedTime = 0;
    /// In seconds.
    float length = 0;
};

/// Moves the nodes below its own, active or not, by a `StateMachine`: a figure's bones or the
/// pieces of an interface effect. It has one layer. An unknown state, parameter or skin throws.
///
///     "Animator": { "machine": "Animators/walker", "model": "Models/Walkers/granny" }
///
/// "model" gives the clips to a machine that has none of its own. "realTime" and "rootMotion" are optional.
class Animator final : public Component {
public:
    static constexpr bool kActivatesFirst = true;
    static constexpr int kLayerCount = 1;

    /// The number by which a parameter or a state's full path is known. Never negative.
    static constexpr int Hash(std::string_view name) {
        uint32_t bits = 2166136261;  // FNV-1a
        for (const char letter : name) bits = (bits ^ static_cast<uint8_t>(letter)) * 16777619;
        return static_cast<int>(bits >> 1);
    }

    Animator();
    ~Animator() override;

    void Read(Fields& fields) override;

    float GetFloat(int parameter) const;
    void SetFloat(int parameter, float value);
    /// Moves the parameter towards `value` as `seconds` pass, lagging by about `dampSeconds`.
    void SetFloat(int parameter, float value, float dampSeconds, float seconds);
    bool GetBool(int parameter) const { return GetFloat(parameter) != 0; }
    void SetBool(int parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

    /// Cuts to the start of a state.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);
    /// The fade lasts `share` of the present state's length.
    void CrossFadeNormalized(std::string_view state, float share);

    bool inTransition() const;
    /// During a transition, the state that is being left.
    AnimatorStateInfo currentState() const;
    /// The state that is being entered; outside a transition, the current one.
    AnimatorStateInfo nextState() const;

    /// Whether the travel of the machine's root bone carries this node. Either way the bone stays in place.
    bool rootMotion() const { return mRootMotion; }
    void setRootMotion(bool rootMotion) { mRootMotion = rootMotion; }

    /// Shows the nodes of one of the machine's skins and hides those of the others.
    void setSkin(std::string_view skin);

    /// For the host. Figures too far from the viewer to be seen are not posed, though their time runs on.
    static void AdvanceAll(const Node* viewer);

private:
    struct Workings;

    void OnActivate() override;
    void OnStart() override;
    void Advance(const Node* viewer);
    void AimFigure(float seconds);
    Workings& workings() const;

    std::unique_ptr<Workings> mWorkings;
    bool mRootMotion = false;
    bool mRealTime = false;
};

}  // namespace rumble
