#pragma once

#include "engine/scene/Node.h"

namespace rumble {

class Texture;

/// Bends the world by the level's curve texture, read at the distance that its node has come.
class CurvedMapController final : public Component {
public:
    /// Does nothing when there is no such texture.
    static void Append(Node& node, std::string_view curvedMap, float mapLength);
    void Init(std::shared_ptr<Texture> texture, float mapLength);

private:
    void OnFrame() override;

    std::shared_ptr<Texture> mCurvedMapTex;
    float mSampleFactor = 1;
};

}  // namespace rumble
