#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}

/// A block that bumps up (or sideways) and back when the player or a mount runs into its
/// trigger; one bump at a time.
class BrickRebounder : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(AxisToMove, X = 0, Y = 1);

    platform::Handle<platform::Transform> objectToMove;
    /// How far it rises along the axis.
    float quantityToMove = 0.0f;
    AxisToMove axisToMove = AxisToMove::X;
    /// It rises by a tenth of this per physics step and returns at this many units per second.
    float velocityToMove = 0.0f;

    bool startMovement = false;
    platform::Vector3 originalPos{0.0f};
    bool isGoingToDown = false;

    static void Reflect(platform::Reflection<BrickRebounder>& r);

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void FixedUpdate() override;

private:
    void SetColliderEnabled(bool enabled);
};
