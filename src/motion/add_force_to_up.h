#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// A spring: any body that lands on it is thrown upward, keeping its horizontal speed.
class AddForceToUp : public platform::Behaviour {
public:
    /// The upward speed given, units per second.
    float jumpForceToAdd = 20.0f;

    static void Reflect(platform::Reflection<AddForceToUp>& r);

    void OnCollisionEnter2D(platform::Collision2D& collision) override;
};
