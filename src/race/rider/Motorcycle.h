#pragma once

#include "engine/scene/Child.h"
#include "engine/scene/Layers.h"

#include <map>
#include <optional>

namespace rumble {

class GameWorldMap;
class LiteFSM;
class MapElementJumpingPlatform;
class Player;
class RigidBody;
struct MotorcycleAttributeTemplate;
struct MotorcycleTemplate;

/// A racing motorcycle with its rider. Its owner steers it by writing `drive`, `idlingDrive` and
/// `targetX`; it keeps to the road, takes jumps and attacks the other side's riders by itself.
class Motorcycle : public Component {
public:
    Motorcycle();
    ~Motorcycle() override;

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
    LiteFSM& mainFSM() const { return *mMainFSM; }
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

private:
    const MotorcycleTemplate* mTemplate = nullptr;
    const MotorcycleAttributeTemplate* mAttribute = nullptr;
    Ref<Player> mPlayer;
    std::unique_ptr<LiteFSM> mMainFSM;
    Ref<Node> mShieldEffect;
    bool mIsFever = false;
};

}  // namespace rumble
