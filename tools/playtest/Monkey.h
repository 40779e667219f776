#pragma once

namespace rumble {

class Driver;

struct MonkeyReport {
    int actions = 0;
    int scenes = 0;
    /// How many different things it pressed.
    int targets = 0;
};

/// Plays at random for `seconds`: taps, drags, the back key, focus changes, clock jumps and advert messages.
/// Throws, with its last actions, at a logged error, a negative balance or a screen with no way on.
MonkeyReport RunMonkey(Driver& game, double seconds);

}  // namespace rumble
