#pragma once

namespace rumble {

enum class ItemType { weapon, motor };

}  // namespace rumble
