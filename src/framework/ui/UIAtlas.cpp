/*
 * Looks sprites up in the atlas for their type, named like "UI/game", and caches each by type and
 * name for the run.
 */
#include "framework/ui/UIAtlas.h"

#include "engine/core/Names.h"
#include "engine/core/Run.h"
#include "engine/ui/graphics/Image.h"

#include <map>

namespace rumble::UIAtlas {
namespace {

PerRun<std::map<std::pair<AtlasType, std::string>, std::shared_ptr<Sprite>>> sSprites;

}  // namespace

std::shared_ptr<Sprite> GetSprite(AtlasType type, std::string_view name) {
    const auto [entry, isNew] = sSprites->try_emplace({type, std::string(name)});
    // A null result is cached too, so a missing name is searched for only once.
    if (isNew) entry->second = SpriteAtlas(std::string("UI/").append(EnumName(type))).Find(name);
    return entry->second;
}

void ShowAtOwnSize(Image& image, std::string_view name) {
    image.setSprite(GetSprite(name));
    image.SizeToSprite();
}

}  // namespace rumble::UIAtlas
