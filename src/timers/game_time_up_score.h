#pragma once

#include <vector>

#include "timers/level_clock.h"

/// The count-up clock of a level: how long the player takes, stopped for good by chosen
/// player states (reaching the goal, for one).
class GameTimeUpScore : public LevelClock {
public:
    /// The clock stops when any of these states is true.
    std::vector<TarnEnumerations::PlayerStatesEnum> whenStop;

    static void Reflect(platform::Reflection<GameTimeUpScore>& r);

protected:
    bool Runs() const override { return true; }
    void Advance(float seconds) override { timeOfCounter += seconds; }
    void ReactToTime() override;
};
