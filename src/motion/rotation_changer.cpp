#include "motion/rotation_changer.h"

#include <algorithm>
#include <cmath>

#include "core/tags.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

namespace {

constexpr float arrivalDegrees = 0.05f;

/// The shortest signed turn from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to) {
    const float delta = platform::normalizeDegrees(to - from);
    // A turn from 10 to 350 gives 340, which is over 180 and becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

} // namespace

void RotationChanger::Reflect(platform::Reflection<RotationChanger>& r) {
    PLATFORM_FIELD(r, activatorOfAction);
    PLATFORM_FIELD(r, objectToRotate);
    PLATFORM_FIELD(r, newValues);
    PLATFORM_FIELD(r, rotateInstantly);
    PLATFORM_FIELD(r, rotationType);
    PLATFORM_FIELD(r, velocityToRotate);
}

void RotationChanger::Start() {
    if (activatorOfAction == ActivatorOfAction::WhenTheObjectStart) RotateObject();
}

void RotationChanger::OnTriggerEnter2D(platform::Collider2D& other) {
    if (activatorOfAction == ActivatorOfAction::OnTriggerEnter2D && other.CompareTag(tags::player)) RotateObject();
}

void RotationChanger::OnCollisionEnter2D(platform::Collision2D& collision) {
    if (activatorOfAction == ActivatorOfAction::OnCollisionEnter2D && collision.CompareTag(tags::player)) RotateObject();
}

void RotationChanger::RotateObject() {
    platform::Transform* turned = objectToRotate.get();
    if (!turned) return;
    // The turn is added to the present rotation, so repeated calls pile up: 90 about one axis
    // gives 180 after two.
    if (rotateInstantly) turned->setLocalRotation(turned->localRotation() * platform::fromEuler(newValues));
    else startTimer = true;
}

// Angles are compared and eased the short way round, so a target of -90 is reached at 270.
void RotationChanger::Update() {
    platform::Transform* turned = objectToRotate.get();
    if (!startTimer || !turned) return;
    const platform::Vector3 current = turned->eulerAngles();
    const float step = platform::Time::deltaTime() * velocityToRotate;
    platform::Vector3 next = current;
    for (int axis = 0; axis < 3; ++axis) {
        const float delta = DeltaAngle(current[axis], newValues[axis]);
        // `step` means a share of the remaining gap for `Lerp` and degrees for `MoveTowards`. With
        // a velocity of 2, a frame of 0.02 s and 90 degrees to go, the first turns 3.6 degrees and
        // the second 0.04.
        next[axis] = current[axis] + (rotationType == RotationType::Lerp ? delta * platform::clamp01(step) : std::clamp(delta, -step, step));
    }
    turned->setEulerAngles(next);
    const platform::Vector3 reached = turned->localEulerAngles();
    bool arrived = true;
    // `Lerp` closes just part of the gap per frame, so arrival needs a tolerance.
    for (int axis = 0; axis < 3; ++axis) arrived = arrived && std::abs(DeltaAngle(reached[axis], newValues[axis])) <= arrivalDegrees;
    if (arrived) startTimer = false;
}
