#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace rumble {

/// Something that the cameras of its node's layer draw while it is live.
/// A subclass that overrides `Read`, `OnActivate` or `OnDeactivate` must call this class's too.
class Renderer : public Component {
public:
    static constexpr bool kActivatesFirst = true;

    /// The live ones, oldest first.
    static const std::vector<Renderer*>& all();

    /// May be null, and may be shared with others.
    const std::shared_ptr<Material>& material() const { return mMaterial; }
    void setMaterial(std::shared_ptr<Material> material);
    /// The material to write to: on first use it becomes this renderer's own copy.
    Material& ownMaterial();

    /// Higher orders are drawn later.
    int sortOrder() const { return mSortOrder; }
    void setSortOrder(int order) { mSortOrder = order; }

    /// In the world, for culling and sorting. With empty bounds it is never culled, and is as far as its node.
    virtual Bounds bounds() const { return {}; }
    /// An overlay is drawn after all cameras, in screen pixels.
    virtual bool overlay() const { return false; }
    /// Called for each camera that sees it. It must change nothing that the game can notice.
    virtual void Submit(DrawList& list) const = 0;

    /// "material", "sortOrder".
    void Read(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::shared_ptr<Material> mMaterial;
    bool mOwnsMaterial = false;
    int mSortOrder = 0;
};

}  // namespace rumble
