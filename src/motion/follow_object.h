#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}

/// Keeps this object at an offset from a target, on either axis or both, jumping there or
/// easing toward it. Following instantly on both axes makes it the target's child.
class FollowObject : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(MovementMethod, Lerp = 0, MoveTowards = 1);

    bool moveInstantly = false;
    MovementMethod movementMethod = MovementMethod::Lerp;
    /// Per second for `Lerp`, units per second for `MoveTowards`.
    float velocityToMove = 0.0f;
    platform::Handle<platform::Transform> targetToFollow;
    bool followInX = false;
    float xSeparation = 0.0f;
    bool followInY = false;
    float ySeparation = 0.0f;
    /// Attached to the target, which then carries it.
    bool isChild = false;

    static void Reflect(platform::Reflection<FollowObject>& r);

    void Awake() override;
    void Update() override;
};
