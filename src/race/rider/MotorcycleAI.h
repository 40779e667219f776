#pragma once

#include "race/rider/Motorcycle.h"

namespace rumble {

class MeshRenderer;
class MotorcycleHost;
struct AITemplate;

/// A computer rider. It swerves round what its radar sees and paces itself by the player.
class MotorcycleAI final : public Motorcycle {
public:
    /// Draws its motorcycle, weapon, hat and suit from the row. Stands at the map's origin.
    static MotorcycleAI& Create(GameWorldMap& map, const AITemplate& row);

    void Play() override;
    /// Leaves the race: the whole motorcycle goes once it is out of sight.
    void Stop() override;
    void ShowEmoji(bool happy) override;
    void MarkRevenged() override;
    void UnmarkRevenged() override;

    using Motorcycle::BeAttacked;
    /// Enough hits make some peaceful riders fight back.
    void BeAttacked(Motorcycle& aggressor, const Vec3& hitPoint, int combo) override;

    const AITemplate& aiTemplate() const { return *mAITemplate; }

    /// The player's motorcycle; the map sets it.
    Ref<MotorcycleHost> host;

private:
    static constexpr std::string_view kHoldingLine = "running";
    static constexpr std::string_view kTurning = "turning";
    static constexpr std::string_view kAligning = "aligning";

    void Init(GameWorldMap& map) override;
    void InitAI(const AITemplate& row);
    void OnLateFrame() override;
    void OnWrecked() override;
    void KeepPace();
    float SpeedScale() const;
    /// Metres ahead of the player; 0 while there is none.
    float lead() const;

    // MotorcycleAISteering.cpp
    void InitSteering();
    void HoldLine(LiteFSMState& state);
    void Swerve(LiteFSMState& state);
    void ReturnToMiddle(LiteFSMState& state);
    float forwardHitDistance() const;
    float leftHitDistance() const;
    float rightHitDistance() const;
    float turningSideHitDistance() const { return mIsTurnLeft ? leftHitDistance() : rightHitDistance(); }
    float HitDistance(const Vec3& direction, LayerMask layers) const;

    // MotorcycleAISigns.cpp
    void InitRankSign();
    void OnRankChanged() override;
    Node& AddShrunkSign(std::string_view path);

    const AITemplate* mAITemplate = nullptr;
    bool mCanBeatback = false;
    int mBeAttackTimes = 0;
    /// Once the player is beyond this z, the riders stop pacing themselves by him.
    float mMaxPursuitPos = 0;
    float mWaitingDistance = 0;

    LiteFSM mAIControllerFSM;
    bool mIsTurnLeft = false;

    Ref<MeshRenderer> mRankMeshRender;
    Ref<Node> mEmojiTransform;
    Ref<Node> mRevengeObject;
};

}  // namespace rumble
