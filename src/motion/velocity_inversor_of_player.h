#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/reflection.h"

class PlayerHorizontalMovement;

/// Swaps the player's (or the ridden mount's) left and right. A solid wall
/// (`OnCollisionEnter2D`) does it at once, sending the runner back; a gate (`OnTriggerEnter2D`)
/// does it from the runner's next press of a direction, so that a runner holding its way passes
/// through.
class VelocityInversorOfPlayer : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(ActivatorOfAction, OnCollisionEnter2D = 0, OnTriggerEnter2D = 1);

    ActivatorOfAction activatorOfAction = ActivatorOfAction::OnCollisionEnter2D;

    static void Reflect(platform::Reflection<VelocityInversorOfPlayer>& r);

    /// Negates the movement's `velocity`.
    static void InvertVelocity(PlayerHorizontalMovement& movement);

    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

private:
    void Touched(const platform::GameObject& object);
};
