#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
}

/// The water a character swims in (a trigger over the water): heavier gravity and drag, a
/// slower run and unlimited jumps for the player or a mount inside; leaving gives back the
/// character's own settings, and a player flying keeps the flight's jumps.
class InsideWaterEffect : public platform::Behaviour {
public:
    float newRigidbodyGravity = 3.0f;
    float newRigidbodyLinearDrag = 20.0f;
    /// Horizontal speed taken off each swimmer's own speed.
    float velocityToReduceInsideWater = 3.0f;

    static void Reflect(platform::Reflection<InsideWaterEffect>& r);

    void OnTriggerStay2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    static bool IsSwimmer(const platform::GameObject& object);
};
