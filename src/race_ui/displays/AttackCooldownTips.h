#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Group;
class Image;
class Motorcycle;

/// A ring over a motorcycle that fills while its gun cools down.
class AttackCooldownTips final : public Component {
public:
    static AttackCooldownTips& Create();

    /// Starts from empty and fills in `cd` seconds of game time.
    void Show(float cd, Motorcycle& target);

private:
    void OnLateFrame() override;
    void Fade(float opacity);

    Child<Group> ccAttackCooldownTips_Group{this};
    Child<Image> ccvalue_Image{this, "value"};

    Ref<Motorcycle> mTarget;
};

}  // namespace rumble
