#pragma once

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/scene/Node.h"

namespace rumble {

/// The ribbon behind a swung weapon: a strip between the smoothed paths of its base and its tip,
/// shown on a node "Trail" of its own.
class WeaponTrail final : public Component {
public:
    /// "base", "tip", "material", "emit", "lifeTime", "colors" and "sizes" (ramps over a sample's life),
    /// "minVertexDistance", "maxVertexDistance", "maxAngle", "subdivisions".
    void Read(Fields& fields) override;

    /// Without new samples the ribbon fades away.
    void setEmit(bool emit) { mEmit = emit; }
    /// Stops emitting after this many game seconds; 0 for never.
    void setEmitTime(float seconds) { mEmitTime = seconds; }
    /// A trail that is not in use stays just as it is.
    void setUse(bool use) { mUse = use; }

    /// What the ribbon moves with; without one it is left behind in the world. Set it before the first frame.
    Ref<Node> root;

private:
    struct Point {
        double timeCreated;
        Vec3 basePosition;
        Vec3 tipPosition;
    };

    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void CountDownEmission();
    bool NeedsSample() const;
    void TakeSample();
    void SmoothNewestSamples();
    void FollowWeapon();
    Geometry BuildStrip() const;
    float AgeShare(const Point& point) const;
    Point PresentPoint() const;
    Vec3 InRootSpace(const Node& place) const;

    bool mEmit = true;
    bool mUse = true;
    float mEmitTime = 0;

    Ref<Node> mBase;
    Ref<Node> mTip;
    std::shared_ptr<Material> mMaterial;
    float mLifeTime = 1;
    std::vector<Color> mColors;
    std::vector<float> mSizes;
    float mMinVertexDistance = 0.1f;
    float mMaxVertexDistance = 10;
    float mMaxAngle = 3;
    int mSubdivisions = 4;

    /// Both oldest first.
    std::vector<Point> mPoints;
    std::vector<Point> mSmoothedPoints;
    /// The newest smoothed entries that are still copies of the newest sample, and move with it.
    size_t mNewestCopies = 0;
    Vec3 mLastPosition{0};
    Ref<Node> mTrailObject;
    std::shared_ptr<Mesh> mTrailMesh;
};

}  // namespace rumble
