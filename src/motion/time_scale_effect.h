#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// A slow-motion zone: while the player (or the ridden mount) is inside, game time and the
/// physics step run at `newTimeVelocity`. Leaving the zone, or the zone going away (switched
/// off, destroyed, its scene unloaded), puts both back to normal.
class TimeScaleEffect : public platform::Behaviour {
public:
    /// The time scale inside; never below `minimumTimeVelocity`.
    float newTimeVelocity = 0.0f;

    static constexpr float minimumTimeVelocity = 0.05f;
    static constexpr float normalFixedDeltaTime = 0.02f;

    static void Reflect(platform::Reflection<TimeScaleEffect>& r);

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
    void OnDisable() override;

private:
    void SetTimeSpeed(float speed);
    void RestoreTimeSpeed();
    /// This zone slowed the time and has not restored it.
    bool slowing = false;
};
