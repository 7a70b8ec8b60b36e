#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}

/// Turns an object to given angles (or by them, at once) when the level starts or when the
/// player enters its trigger or touches it.
class RotationChanger : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(ActivatorOfAction, OnTriggerEnter2D = 0, OnCollisionEnter2D = 1, WhenTheObjectStart = 2);
    PLATFORM_NESTED_ENUM(RotationType, MoveTowards = 0, Lerp = 1);

    ActivatorOfAction activatorOfAction = ActivatorOfAction::OnTriggerEnter2D;
    platform::Handle<platform::Transform> objectToRotate;
    /// Target Euler angles in degrees; with `rotateInstantly`, the turn to make.
    platform::Vector3 newValues{0.0f};
    bool rotateInstantly = false;
    RotationType rotationType = RotationType::MoveTowards;
    /// Degrees per second for `MoveTowards`, per second for `Lerp`.
    float velocityToRotate = 0.0f;
    /// A turn is under way.
    bool startTimer = false;

    static void Reflect(platform::Reflection<RotationChanger>& r);

    /// Turns at once by `newValues`, or starts turning toward them.
    void RotateObject();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
};
