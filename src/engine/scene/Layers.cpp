/*
 * Turns layer names into numbers by looking them up in a JSON resource.
 */
#include "engine/scene/Layers.h"

#include "engine/core/JsonDocument.h"
#include "engine/core/files/Resources.h"

namespace rumble::Layers {
namespace {

PerRun<Json> sNumbers{[] { return Files::ReadJson(Resources::FileOf("Layers", ".json")); }};

}  // namespace

int Find(std::string_view name) { return sNumbers->value(std::string(name), -1); }

// A negative number stored in the resource counts as unknown too.
int Named(std::string_view name) {
    const int layer = Find(name);
    if (layer < 0) throw Error("there is no layer \"{}\"", name);
    return layer;
}

}  // namespace rumble::Layers
