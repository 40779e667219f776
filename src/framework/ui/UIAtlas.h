#pragma once

#include <memory>
#include <string_view>

namespace rumble {

class Image;
class Sprite;

/// Interface sprites by name. A name that the atlas lacks gives null, which an image shows as nothing.
namespace UIAtlas {

enum class AtlasType { game };

std::shared_ptr<Sprite> GetSprite(AtlasType type, std::string_view name);
inline std::shared_ptr<Sprite> GetSprite(std::string_view name) { return GetSprite(AtlasType::game, name); }

/// Gives an image that sprite, and the sprite's size.
void ShowAtOwnSize(Image& image, std::string_view name);

}  // namespace UIAtlas
}  // namespace rumble
