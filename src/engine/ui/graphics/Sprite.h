#pragma once

#include "engine/core/math/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace rumble {

class Texture;

/// A picture for an `Image`, one pixel to the canvas unit.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture) : mName(std::move(name)), mTexture(std::move(texture)) {}

    /// What a template's "sprite" means: a name in the atlas "UI/game", or with a "/" any picture's path.
    /// Throws when there is none.
    static std::shared_ptr<Sprite> Named(std::string_view name);

    const std::string& name() const { return mName; }
    const std::shared_ptr<Texture>& texture() const { return mTexture; }
    Vec2 size() const;
    /// The margins that nine-slicing does not stretch: left, bottom, right, top.
    Vec4 border() const;

private:
    std::string mName;
    std::shared_ptr<Texture> mTexture;
};

/// A folder of pictures, such as "UI/game".
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string path) : mPath(std::move(path)) {}

    /// Null when there is no such picture.
    std::shared_ptr<Sprite> Find(std::string_view name) const;

private:
    std::string mPath;
};

}  // namespace rumble
