/*
 * Keeps the screen size and two input frames, one being filled while the other is read.
 */
#include "engine/core/Input.h"

#include "engine/core/Run.h"

namespace rumble {
namespace {

PerRun<IVec2> sScreenSize;
PerRun<InputFrame> sCurrent;
PerRun<InputFrame> sNext;

}  // namespace

IVec2 Screen::size() { return *sScreenSize; }
// A size of 0 by 0 is stored as 1 by 1.
void Screen::setSize(IVec2 pixels) { *sScreenSize = glm::max(pixels, 1); }
Vec4 Screen::safeArea() { return {0, 0, size()}; }

const InputFrame& Input::current() { return *sCurrent; }
InputFrame& Input::next() { return *sNext; }
// Leaves the next frame empty, so an input is seen for one frame.
void Input::BeginFrame() { *sCurrent = std::exchange(*sNext, {}); }

}  // namespace rumble
