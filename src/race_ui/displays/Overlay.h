#pragma once

#include "framework/util/VeskUtils.h"

namespace rumble {

/// Puts a template over the race but beneath the rest of the interface, and gives it its `T`.
template <class T>
T& CreateOverlay(std::string_view path) {
    Node& overlay = VeskUtils::Instantiate(path, &VeskUtils::RootCanvasNode());
    overlay.setSiblingIndex(0);
    return overlay.Add<T>();
}

}  // namespace rumble
