#pragma once

namespace rumble {

class Driver;

struct RaceOutcome {
    enum class State { won, wrecked, running };

    State state = State::running;
    /// Game time since the race's first touch.
    float seconds = 0;
    /// 0 for the leader.
    int rank = 0;
    int kills = 0;
    float progress = 0;
};

enum class RidingStyle {
    /// Dodges, seeks fights, pick-ups and ramps, and shoots at the treasure.
    skilled,
    /// Holds a finger on the screen and never moves it.
    still
};

/// Starts or resumes the race, and plays it until the win, a wreck or the end of `seconds`.
/// It sees what a player would, and acts by touches alone.
RaceOutcome Race(Driver& game, double seconds, RidingStyle style = RidingStyle::skilled);

}  // namespace rumble
