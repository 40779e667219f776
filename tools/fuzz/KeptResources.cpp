/*
 * Carries loaded resources from one run of the game to the next. Keep copies shared pointers out
 * of Resources::loaded(), and Lend puts them into the next run's, so a resource outlives its run
 * in sKept. What came from the mangled file is left out both ways: an input neither borrows a
 * sound copy of it nor hands on a damaged one.
 */
#include "fuzz/KeptResources.h"

#include "engine/anim/ClipSet.h"
#include "engine/anim/StateMachine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/files/Resources.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/GltfFile.h"
#include "engine/scene/Templates.h"

namespace rumble::KeptResources {
namespace {

const char* const kOnlyRead[] = {typeid(GltfFile).name(),  typeid(ClipSet).name(),  typeid(StateMachine).name(),
                                 typeid(AudioClip).name(), typeid(Material).name(), typeid(PhysicsMaterial).name()};

std::map<std::string, std::shared_ptr<void>> sKept;
std::shared_ptr<Templates::Parsed> sTemplates;

bool IsOnlyRead(const std::string& key, const std::shared_ptr<void>& resource) {
    // A texture lets go of its pixels once drawn, and a later run could not draw it.
    if (key.ends_with(typeid(Texture).name()))
        return !std::static_pointer_cast<Texture>(resource)->picture().pixels.empty();
    return std::ranges::any_of(kOnlyRead, [&](const char* kind) { return key.ends_with(kind); });
}

// Every string starts with an empty one, so without the first test a run that mangles no file
// would neither lend nor keep anything from Resources.
bool IsFrom(std::string_view key, std::string_view mangled) { return !mangled.empty() && key.starts_with(mangled); }

bool IsTemplate(std::string_view file) { return file.ends_with(".prefab") || file.ends_with(".scene"); }

}  // namespace

void Lend(std::string_view mangled) {
    for (const auto& [key, resource] : sKept) {
        if (!IsFrom(key, mangled)) Resources::loaded().emplace(key, resource);
    }
    if (sTemplates && !IsTemplate(mangled)) Templates::Reuse(sTemplates);
}

void Keep(std::string_view mangled) {
    // A texture lent to this run may have lost its pixels since. It has to go before the loop
    // below, because emplace leaves an existing entry alone.
    std::erase_if(sKept, [](const auto& entry) { return !IsOnlyRead(entry.first, entry.second); });
    for (const auto& [key, resource] : Resources::loaded()) {
        if (!IsFrom(key, mangled) && IsOnlyRead(key, resource)) sKept.emplace(key, resource);
    }
    if (!IsTemplate(mangled)) sTemplates = Templates::parsed();
}

}  // namespace rumble::KeptResources
