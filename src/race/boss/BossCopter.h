#pragma once

#include "race/boss/Boss.h"

namespace rumble {

/// The boss that strafes the road. Its line of fire creeps back towards the player and trails his
/// steering, so a rider who swerves as it arrives is missed.
class BossCopter final : public Boss {
public:
    /// Where the latest shot struck the road; nothing between volleys.
    const std::optional<Vec3>& impact() const { return mImpact; }

private:
    void Init() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Hover();

    void OnVolleyStart() override;
    void Fire(float progress) override;
    void OnVolleyEnd() override;
    void ShowShot(const Vec3& aim);
    void HitRiderAt(const Vec3& aim);

    std::optional<Vec3> mImpact;
    float mShootTargetX = 0;
    double mLastHitTime = 0;
};

}  // namespace rumble
