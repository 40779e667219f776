#include "app/ComponentRegistry.h"

#include "engine/scene/Templates.h"

namespace rumble {

void RegisterGameComponents() {
    // In the order of the folders.
}

}  // namespace rumble
