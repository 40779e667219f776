/*
 * After the base element has loaded, textures the banner from the resource path that GetText
 * returns for its key.
 */
#include "race/map/elements/MapElementTerminal.h"

#include "data/GameManager.h"
#include "engine/core/files/Resources.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace rumble {

void MapElementTerminal::Serialize(const Json& jsonData) {
    MapElement::Serialize(jsonData);
    node().Get<MeshRenderer>().ownMaterial().texture = Resources::Load<Texture>(GameManager::GetText("@110001"));
}

}  // namespace rumble
