#pragma once

#include "race/boss/Boss.h"

namespace rumble {

/// The boss that lobs grenades onto the road behind it.
class BossCar final : public Boss {
public:
    class Grenade;

private:
    void Init() override;
    void OnFrame() override;
    void Fire(float progress) override;
    void Sway();
    void RollWheels();

    Ref<Node> mWheelRoot;
    /// Keeps pace on the centre line, and carries the grenades' smoke along.
    Ref<Node> mFollowNode;
};

}  // namespace rumble
