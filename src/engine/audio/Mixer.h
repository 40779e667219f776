#pragma once

#include <vector>

/// Where all audio sources are heard together.
namespace rumble::Mixer {

/// `loopback` keeps the mix for `Listen`, in place of sending it to the speakers.
enum class Output { none, speakers, loopback };

constexpr int kLoopbackRate = 44100;

/// The volume of everything, 0 to 1.
float volume();
void setVolume(float volume);

/// Chooses the output, before the first sound. A run starts with none.
void setOutput(Output output);
/// Opens the output on first use. False when there is none, or no device: the run is then silent.
bool Open();

/// The next stretch of the loopback output, left and right samples in turn.
std::vector<float> Listen(double seconds);

}  // namespace rumble::Mixer
