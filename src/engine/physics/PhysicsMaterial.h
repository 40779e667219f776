#pragma once

#include "engine/core/files/Files.h"

#include <memory>
#include <string_view>

namespace rumble {

class Fields;

/// How a collider's surface rubs and rebounds. Of two that touch, the lesser friction and the greater bounce hold.
struct PhysicsMaterial {
    static constexpr std::string_view kExtension = ".json";
    static std::shared_ptr<PhysicsMaterial> Load(const FilePath& file);

    float friction = 0.6f;
    /// The share of the closing speed that comes back.
    float bounce = 0;

    void Read(Fields& fields);
};

}  // namespace rumble
