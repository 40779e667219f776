#pragma once

#include "framework/sound/SampleSound2D.h"

/// Resolves sound keys through the sound table. A key without a row throws.
namespace rumble::Sound2DKey2AudioProxy {

/// Connects the sound player to the two operations below.
void Install();

AudioInfo OnKey2Audio(std::string_view key);
std::string OnKey2AudioNoParam(std::string_view key);

}  // namespace rumble::Sound2DKey2AudioProxy
