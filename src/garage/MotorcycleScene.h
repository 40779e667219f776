#pragma once

#include "garage/GarageScene.h"

namespace rumble {

class ShopDataMotorcycle;

/// The garage of the motorcycles. The one on show rolls with the finger, and a long drag steps to the next.
class MotorcycleScene final : public GarageScene {
public:
    /// Switches to this garage, which opens on `selected`, or with null on the motorcycle selected for the race.
    static void Visit(ShopDataMotorcycle* selected);

    Page page() const override { return Page::MotorcycleScene; }

private:
    void OnCreate() override;
    ShopData& shownItem() const override;
    Node& CreatePreview() override;
    Node* upgradeEffectParent() const override { return nullptr; }
    void OnDragScreen(const PointerEvent& event) override;
    void OnTouchScreenEnd(const PointerEvent&) override;
    float GetOffset(const PointerEvent& event) const;
    void RollTo(float offset);

    Child<Node> ccMotorRoot{this, "MotorRoot"};
};

}  // namespace rumble
