/*
 * Load starts from a material with the default values and has ReadFile fill it through Read, which
 * names the fields.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/scene/Fields.h"

namespace rumble {

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Load(const FilePath& file) {
    auto material = std::make_shared<PhysicsMaterial>();
    Fields::ReadFile(file, *material);
    return material;
}

void PhysicsMaterial::Read(Fields& fields) {
    fields("friction", friction);
    fields("bounce", bounce);
}

}  // namespace rumble
