#pragma once

#include "input/list_of_input_controls.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Rigidbody2D;
}

/// The jetpack's thrust, on the player's object while the jetpack power is on: holding its
/// control pushes the carrier (the player, or the mount the player rides) upward while it rises
/// slower than the maximum.
class JetpackPower : public platform::Behaviour {
public:
    TarnLists::ListOfInputControls inputControlJetpack;
    /// Units per second: no thrust while rising faster than this.
    float maxVelocityOfJetpack = 5.0f;
    /// Thrust: added to the upward speed, times the frame time and 100, each frame it pushes.
    float velocity = 0.75f;

    static void Reflect(platform::Reflection<JetpackPower>& r);

    platform::Handle<platform::Rigidbody2D> thisRigidbody;

    void Start() override;
    void Update() override;

private:
    bool CarriesThePlayer() const;
};
