/*
 * Looks pictures up by path and keeps one shared `Sprite` per path in a map, which both
 * `Sprite::Named` and `SpriteAtlas::Find` go through.
 */
#include "engine/ui/graphics/Sprite.h"

#include "engine/core/files/Resources.h"
#include "engine/render/assets/Texture.h"

namespace rumble {
namespace {

constexpr std::string_view kTemplateAtlas = "UI/game";

PerRun<std::map<std::string, std::shared_ptr<Sprite>>> sSpritesByPath;

std::shared_ptr<Sprite> FindByPath(const std::string& path) {
    // A path that finds no picture leaves a null entry, which does not count as known, so the next
    // request searches again.
    std::shared_ptr<Sprite>& sprite = (*sSpritesByPath)[path];
    if (sprite) return sprite;
    const std::shared_ptr<Texture> texture = Resources::Find<Texture>(path);
    // "UI/game/flag" is named "flag". Without a "/", `npos` + 1 wraps to 0 and the whole path is
    // the name.
    if (texture) sprite = std::make_shared<Sprite>(path.substr(path.rfind('/') + 1), texture);
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Named(std::string_view name) {
    const bool isPath = name.find('/') != std::string_view::npos;
    auto sprite = isPath ? FindByPath(std::string(name)) : SpriteAtlas(std::string(kTemplateAtlas)).Find(name);
    if (!sprite) throw Error("there is no sprite \"{}\"", name);
    return sprite;
}

Vec2 Sprite::size() const { return mTexture->size(); }
Vec4 Sprite::border() const { return mTexture->border(); }

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    return FindByPath(fmt::format("{}/{}", mPath, name));
}

}  // namespace rumble
