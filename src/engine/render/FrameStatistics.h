#pragma once

namespace rumble {

/// What one frame sent to the graphics card.
struct FrameStatistics {
    int triangles = 0;
    int drawCalls = 0;
};

}  // namespace rumble
