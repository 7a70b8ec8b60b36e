#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}

/// Moves an object to a far point when the player presses a control inside its zone; with
/// `canReturnToPos1` each press alternates between the far point and the start.
class MoveObjectWithKey_OnTrigger : public platform::Behaviour {
public:
    int inputControl = 0;
    float velocityToMove = 0.0f;
    platform::Handle<platform::Transform> newPosition;
    platform::Handle<platform::Transform> objectToMove;
    bool canReturnToPos1 = false;

    platform::Vector3 position1{0.0f};
    bool startMovement = false;
    /// Heading for the far point.
    bool goingToPos1 = false;
    /// Heading back to the start.
    bool goingToPos2 = true;
    /// The player is in the zone.
    bool canPressKey = false;

    static void Reflect(platform::Reflection<MoveObjectWithKey_OnTrigger>& r);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
};
