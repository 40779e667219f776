#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Node.h"

namespace rumble {

enum class MapElementType {
    Accelerator,
    JumpingPlatform,
    Terminal,
    Vehicle,
    Walker,
    AirBlock,
    Gem,
    Obstacle,
    SlowZone,
    Animated
};

/// Anything placed along the road. It lies inert until the map finds the player near and calls `Enter`.
class MapElement : public Component {
public:
    virtual MapElementType type() const = 0;
    /// The folder of this kind's templates.
    virtual std::string_view resPathPrefix() const = 0;
    /// The map removes the element once the player is well beyond this z.
    virtual float refz() const { return node().localPosition().z; }

    bool isRunning() const { return mIsRunning; }
    void setIsRunning(bool running) { mIsRunning = running; }
    virtual void Enter() { mIsRunning = true; }

    /// Takes its placement from its entry in a level document.
    virtual void Serialize(const Json& jsonData);
    virtual Json ToJson() const;

protected:
    /// The `refz` of what stays for the whole race.
    static constexpr float kNeverPassedZ = 999999;

    /// For the kinds that keep a height, where the others stand on the road.
    void ReadRaisedPosition(const Json& jsonData);
    Json RaisedToJson() const;

    /// For the kinds that have a heading.
    void ReadHeading(const Json& jsonData);
    Json HeadedToJson() const;

private:
    bool mIsRunning = false;
};

}  // namespace rumble
