#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Wheel.h"
#include "engine/scene/Child.h"
#include "framework/util/LiteFSM.h"

#include <map>

namespace rumble {

class GameWorldMap;
class LineRenderer;
class MapElementJumpingPlatform;
class ParticleSystem;
class Player;
class RigidBody;
struct MotorcycleAttributeTemplate;
struct MotorcycleTemplate;

/// A racing motorcycle with its rider. Its owner steers it by writing `drive`, `idlingDrive` and
/// `targetX`; it keeps to the road, takes jumps and attacks the other side's riders by itself.
class Motorcycle : public Component {
public:
    /// Takes the tuning and hit points of a level of this model, counted from 1.
    void SetAttribute(int level);
    void SetAttribute(const MotorcycleAttributeTemplate& row);

    /// Until this, the motorcycle neither steers nor drives.
    virtual void Play();
    /// Ends the attacks; the ride goes on.
    virtual void Stop();

    // What only computer riders show.

    virtual void ShowEmoji(bool /*happy*/) {}
    virtual void MarkRevenged() {}
    virtual void UnmarkRevenged() {}

    // Boost, fever and shield. Their times run only while the motorcycle rides on the road.

    void StartAccelerate(float duration);
    void StopAccelerate();
    /// A boost during which nothing hurts.
    void StartFever(float duration);
    void StartFever();
    void StopFever();
    bool isFever() const { return mIsFever; }
    void setIsFever(bool fever) { mIsFever = fever; }
    /// Starts the model's special ability, if it has one.
    void StartCapacity();
    void AppendShield();
    void ExpendShield();
    bool hasShield() const { return static_cast<bool>(mShieldEffect); }

    // Damage.

    /// A blow or a shot from a rider. `combo` counts the shots of a burst.
    virtual void BeAttacked(Motorcycle& aggressor, const Vec3& hitPoint, int combo);
    /// A hit from a boss.
    void BeAttacked(int atk);
    /// Takes the steering and the drive away for a moment.
    void LoseControl();
    /// Throws the chassis aside and the rider off. The node stays as a wreck, while this component
    /// and the `Player` go at the end of the frame. A second call does nothing.
    void Death(float offsetX);
    /// The share of the hit points with which the race was started.
    float HPProgress() const;

    /// Tests false once the rider has been thrown off.
    const Ref<Player>& player() const { return mPlayer; }
    const MotorcycleTemplate& templateRow() const { return *mTemplate; }
    const MotorcycleAttributeTemplate& attribute() const { return *mAttribute; }
    GameWorldMap& gameWorldMap() const;
    LiteFSM& mainFSM() { return mMainFSM; }
    RigidBody& mainRigidbody() const;

    /// The flight after a ramp that carried a rocket has begun.
    Event<MapElementJumpingPlatform&> onHangTimeEnter;
    /// That flight is over, once for each `onHangTimeEnter`: by its time, a knock or a wreck.
    /// In a wreck `HP` is already 0 and the rider still there.
    Event<> onHangTimeExit;
    /// Victim, aggressor (null for a boss) and combo; also for hits that fever or a shield absorbs.
    Event<Motorcycle&, Motorcycle*, int> onBeAttacked;
    Event<> onTriggerAttack;
    /// True at each push of a boost, false at its end.
    Event<bool> onAccelerate;
    Event<> onStartJump;

    /// The world x to steer for; the motorcycle holds it between the road's boundaries.
    float targetX = 0;
    /// False brakes.
    bool drive = false;
    bool idlingDrive = false;
    /// Riders of one group never hit each other.
    int groupID = 0;
    /// The place in the race, 0 for the leader. The map writes it.
    int rank = 99;
    int HP = 0;
    /// Steering gain: the share of the speed that goes sideways for each metre to `targetX`.
    float mcf_horizontal_sensitivity = 0.15f;

protected:
    /// Builds a model under the map, as a `T`.
    template <std::derived_from<Motorcycle> T>
    static T& Create(const MotorcycleTemplate& row, int motorLevel, GameWorldMap& map) {
        T& created = InstantiateModel(row, map).Add<T>();
        Motorcycle& motorcycle = created;
        motorcycle.mTemplate = &row;
        motorcycle.TakeAwayIfThrown([&] {
            motorcycle.SetAttribute(motorLevel);
            motorcycle.Init(map);
        });
        return created;
    }

    virtual void Init(GameWorldMap& map);
    /// A motorcycle that cannot be set up, as when its rows are damaged, is not left half made.
    template <class Work>
    void TakeAwayIfThrown(Work work) {
        try {
            work();
        } catch (...) {
            node().DestroyNow();
            throw;
        }
    }
    virtual void OnRankChanged() {}
    virtual void OnWrecked() {}
    void OnLateFrame() override;

    float x() const { return node().position().x; }
    float z() const { return node().position().z; }

    // The rest of the tuning never departs from `attribute()`.
    float mcf_max_rpm = 0;
    float mcf_max_brakeTorque = 0;

    /// Whether the ground under the rear wheel matters: its spray, its drag and the tyre's trace.
    bool enableTireTrace = false;
    std::string defaultTireEffectName;
    bool mCanAttack = true;

private:
    static constexpr std::string_view kRunning = "running";
    static constexpr std::string_view kJumping = "jumping";
    static constexpr std::string_view kHangTime = "hangTime";
    static constexpr std::string_view kOutControl = "outControl";
    static constexpr float kRoadDrag = 0.1f;

    static Node& InstantiateModel(const MotorcycleTemplate& row, GameWorldMap& map);
    void InitBody();
    void InitRider();
    void InitEffects();
    void InitStates();
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void Aligning(float seconds);
    void KeepColliderUpright();

    // MotorcycleRiding.cpp
    void UpdateRunning(LiteFSMState& state);
    void Steer(float seconds);
    void Drive(const std::optional<WheelHit>& ground);
    void SetTorques(float motor, float brake);
    void AnimateRider();
    float ClampTargetX();
    float CalcBoundaryPoint(const Vec3& direction) const;
    void EnterOutControl(LiteFSMState& state);
    void UpdateOutControl(LiteFSMState& state);

    // MotorcycleJumping.cpp
    bool TryTakeOff();
    void StandOnRamp(const WheelHit& ramp);
    void EnterJumping(LiteFSMState& state);
    void UpdateJumping(LiteFSMState& state);
    void SteerAloft(float forwardSpeed);
    void EnterHangTime(LiteFSMState& state);
    void UpdateHangTime(LiteFSMState& state);
    void EndHangTime();

    // MotorcycleAbilities.cpp
    void CountDownAbilities(float seconds);

    // MotorcycleTires.cpp
    void FeelSurface(const std::optional<WheelHit>& ground);
    void PlayTireEffect(const std::string& name, std::string_view soundKey);
    void StopTireEffect();
    void MarkSlide(const std::optional<WheelHit>& ground);
    void ExtendTireTrace(const Vec3& point);
    void EndSlide();
    Vec3 CalcRearWheelContactPoint() const;

    // MotorcycleAttacks.cpp
    void AutoAttack();
    Motorcycle* DetectAttackTarget() const;
    Motorcycle* Linecast(const Vec3& origin, const Vec3& destination, Hit& hit) const;
    void Attack(Motorcycle& target);
    void Sweep(int combo);
    void Strike(bool right, int combo);
    void Wound(Motorcycle& victim, int combo);

    // MotorcycleDamage.cpp
    void ShowHit(const Motorcycle& aggressor, const Vec3& hitPoint);
    bool TakeHit(int atk, Motorcycle* aggressor, int combo);
    void Reel(const Motorcycle* aggressor);
    void ThrowChassis(const Vec3& velocity, float offsetX);
    void Dismantle();

    const MotorcycleTemplate* mTemplate = nullptr;
    const MotorcycleAttributeTemplate* mAttribute = nullptr;
    Ref<GameWorldMap> mGameWorldMap;
    Ref<Player> mPlayer;
    LiteFSM mMainFSM;
    bool mIsPlaying = false;
    bool mIsWrecked = false;
    int mInitialHP = 1;
    int mLastRank = -1;

    Child<RigidBody> mRigidbody{this};
    Child<Node> mChassis{this, "chassis"};
    Child<Node> mAccelerateNode{this, "accelerate"};
    Child<Node> mRearwheel{this, "rearwheel"};
    Child<Node> mFrontwheel{this, "frontwheel"};
    Child<Wheel> mRearwheelCollider{this, "rearwheelCollider"};
    Child<Wheel> mFrontwheelCollider{this, "frontwheelCollider"};
    Ref<Node> mColliderBody;

    /// Turns the rear wheel's rpm into that of the wheel which the tables reckon with.
    float mRearWheelRpmFactor = 1;
    /// The least speed that steering works with, so that a slow motorcycle can still get round things.
    float mMinHorizontalOffsetFactor = 0;
    float mAttackBufferTime = 0;

    Ref<MapElementJumpingPlatform> mLastHitJumpingPlatform;
    bool mNeedEnterHangTime = false;
    /// `onHangTimeEnter` has been raised and `onHangTimeExit` is owed.
    bool mOwesHangTimeExit = false;

    bool mIsAccelerating = false;
    float mAccelerateTimeRemaining = 0;
    double mLastAccelerateTime = -INFINITY;
    bool mIsFever = false;
    float mFeverTimeRemaining = 0;

    std::vector<Ref<ParticleSystem>> mAccelerateEffects;
    Ref<Node> mFeverEffectObject;
    Ref<Node> mShieldEffect;
    Ref<Node> mBrokenEffect;
    Ref<ParticleSystem> mTrailEffect;
    Ref<LineRenderer> mTireTrace;
    std::map<std::string, Ref<ParticleSystem>> mTireEffects;
    std::string mLastPlayingTireEffectName;
};

}  // namespace rumble
