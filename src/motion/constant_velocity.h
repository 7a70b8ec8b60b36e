#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Rigidbody2D;
}

/// Launches its body at a fixed velocity whenever it becomes active.
class ConstantVelocity : public platform::Behaviour {
public:
    float velocityInX = 0.0f;
    float velocityInY = 0.0f;
    platform::Handle<platform::Rigidbody2D> thisRigidbody;

    static void Reflect(platform::Reflection<ConstantVelocity>& r);

    void OnEnable() override;
};
