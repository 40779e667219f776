#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Group;
class Image;
class Rect;
class Text;

/// Shows coins or gems just won, beside a node of the world. Paying them is the caller's business.
class CurrencyTips final : public Component {
public:
    /// Does nothing while another tip shows.
    static void Show(int count, Node& target, bool isGem);

private:
    void Init(int count, Node& target);
    void OnLateFrame() override;

    Child<Group> ccCurrencyTips_Group{this};
    Child<Rect> ccroot_Rect{this, "root"};
    Child<Image> ccicon_Image{this, "icon"};
    Child<Text> cccount_Text{this, "count"};

    Ref<Node> mTarget;
};

}  // namespace rumble
