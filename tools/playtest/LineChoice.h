#pragma once

namespace rumble {

class MotorcycleHost;

/// The x that a good player would steer for, weighing all that lies on the road ahead.
float ChooseLine(const MotorcycleHost& host);

}  // namespace rumble
