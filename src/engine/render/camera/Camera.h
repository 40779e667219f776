#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace rumble {

/// Draws the renderers of some layers, looking along its node's +z. Cameras draw in their order.
class Camera final : public Component {
public:
    enum class Projection { perspective, orthographic };
    /// What lies behind everything: the sky, the `background` colour, or what earlier cameras drew.
    enum class Clear { sky, color, depth };

    static constexpr bool kActivatesFirst = true;

    /// The live camera that is marked "main", or null.
    static Camera* main();
    /// The cameras of this frame in their order, which uses up the requests of `RenderOnce`.
    static std::vector<const Camera*> TakeDue();

    Projection projection() const { return mProjection; }
    void setProjection(Projection projection) { mProjection = projection; }
    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView() const { return mFieldOfView; }
    void setFieldOfView(float degrees) { mFieldOfView = degrees; }
    /// Half the height that an orthographic camera sees.
    float orthographicSize() const { return mOrthographicSize; }
    void setOrthographicSize(float size) { mOrthographicSize = size; }
    LayerMask layers() const { return mLayers; }
    void setLayers(LayerMask layers) { mLayers = layers; }
    int order() const { return mOrder; }
    Clear clear() const { return mClear; }
    Color background() const { return mBackground; }

    /// Null for the screen.
    const std::shared_ptr<RenderTexture>& target() const { return mTarget; }
    void setTarget(std::shared_ptr<RenderTexture> target) { mTarget = std::move(target); }
    /// Has the next drawn frame include this camera, even though it is disabled.
    void RenderOnce();

    IVec2 pixelSize() const;
    Viewpoint viewpoint() const;
    /// From the world to clip space.
    Mat4 viewProjection() const;

    /// Pixels from the bottom left, and the depth ahead of the camera: where the point is drawn, bend included.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// The point of the unbent world at those pixels, `point.z` ahead of the camera.
    Vec3 ScreenToWorld(const Vec3& point) const;

    /// "main", "projection", "fieldOfView", "orthographicSize", "near", "far", "layers", "hiddenLayers", "order",
    /// "clear", "background". By default an orthographic camera clips next to nothing by depth, even behind it.
    /// "narrowest" is a width over a height: on a narrower screen a perspective grows taller and keeps its sides.
    void Read(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    /// Half the width and height of what is seen at a depth.
    Vec2 HalfViewAt(float depth) const;

    Projection mProjection = Projection::perspective;
    float mFieldOfView = 60;
    float mNarrowest = 0;
    float mOrthographicSize = 5;
    std::optional<float> mNear;
    std::optional<float> mFar;
    LayerMask mLayers = Layers::kAll;
    int mOrder = 0;
    Clear mClear = Clear::sky;
    Color mBackground{0, 0, 0, 1};
    bool mMain = false;
    std::shared_ptr<RenderTexture> mTarget;
};

}  // namespace rumble
