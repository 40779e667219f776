#pragma once

#include "engine/ui/text/Text.h"

/// The colours by which the panels tell a reward's state.
namespace rumble::Palette {

inline const Color kPaper = ColorFromBytes(234, 234, 242);
inline const Color kGreen = ColorFromBytes(120, 233, 101);
inline const Color kSlate = ColorFromBytes(94, 105, 158);
inline const Color kInk = ColorFromBytes(67, 77, 118);
inline const Color kOutline = ColorFromBytes(37, 42, 77);

/// Colours a text. White gets an outline, without which it would not read on green.
inline void Write(Text& text, const Color& color) {
    text.setColor(color);
    text.setOutlineColor(color == kWhite ? std::optional(kOutline) : std::nullopt);
}

}  // namespace rumble::Palette
