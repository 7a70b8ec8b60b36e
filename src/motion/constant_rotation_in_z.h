#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}

/// Spins an object about the depth axis at `velocityToRotate` × 100 degrees per second.
class ConstantRotationInZ : public platform::Behaviour {
public:
    platform::Handle<platform::Transform> objectToRotate;
    float velocityToRotate = 0.0f;

    static void Reflect(platform::Reflection<ConstantRotationInZ>& r);

    void Update() override;
};
