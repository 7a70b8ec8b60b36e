#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class Rigidbody2D;
}

/// Reports the ridden mount's motion into the player state table, in place of the player's own.
class Mount : public platform::Behaviour {
public:
    /// The mount's physics body.
    platform::Handle<platform::Rigidbody2D> thisRigidBody;

    void Awake() override;
    void Update() override;

    /// Movement and vertical-speed flags from the mount's velocity, while this mount is ridden.
    void ReportMotion(platform::Vector2 velocity) const;
};
