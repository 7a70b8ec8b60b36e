#pragma once

#include "timers/level_clock.h"

/// The count-down clock of a level: a time limit that, when it reaches zero, takes health (or
/// all of it) from the player. It stops while the level is won or lost.
class GameTimeDown : public LevelClock {
public:
    /// At zero, take all health.
    bool reduceAllHealth = false;
    /// Otherwise, health taken at zero.
    float healthPointsToReduce = 0.0f;

    /// The time limit, copied from `timeOfCounter` when the object is created.
    float originalTime = 0.0f;

    static void Reflect(platform::Reflection<GameTimeDown>& r);

    void Awake() override;

protected:
    bool Runs() const override;
    void Advance(float seconds) override;
    void ReactToTime() override;

private:
    /// Takes the health due at zero; false when the hit was refused (immunity).
    bool HurtThePlayer() const;
};
