/*
 * Fills a material from its file, over the defaults that its members start with.
 */
#include "engine/render/assets/Material.h"

#include "engine/scene/Fields.h"

namespace rumble {

std::shared_ptr<Material> Material::Load(const FilePath& file) {
    auto material = std::make_shared<Material>();
    Fields::ReadFile(file, *material);
    return material;
}

void Material::Read(Fields& fields) {
    // "Lit" is looked up as "Shaders/Lit" with ".glsl", so a wrong name fails as the file is read.
    // The lookup is skipped when the field call returns false.
    if (fields("shader", shader) && !Resources::Exists("Shaders/" + shader, ".glsl"))
        throw Error("there is no shader \"{}\"", shader);
    fields("color", color);
    fields("tint", tint);
    fields("texture", texture);
    fields("tiling", tiling);
    fields("offset", offset);
    fields("blend", blend);
    fields("depth", depth);
    fields("cull", cull);
    fields("order", order);
    fields("shadowed", shadowed);
    fields("daylight", daylight);
}

void Material::Daylight::Read(Fields& fields) {
    fields("zenith", zenith);
    fields("key", key);
    fields("fill", fill);
    fields("bounce", bounce);
    fields("rim", rim);
}

}  // namespace rumble
