#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/reflection.h"

class PlayerHorizontalMovement;

/// A wall that sends the player (or the ridden mount) running the other way.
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
