#include "motion/brick_rebounder.h"

#include "core/player_or_mount.h"
#include "motion/motion_steps.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"

namespace {
constexpr float snapDistance = 0.05f;
}

void BrickRebounder::Reflect(platform::Reflection<BrickRebounder>& r) {
    PLATFORM_FIELD(r, objectToMove);
    PLATFORM_FIELD(r, quantityToMove);
    PLATFORM_FIELD(r, axisToMove);
    PLATFORM_FIELD(r, velocityToMove);
}

void BrickRebounder::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!objectToMove || !IsPlayerOrMount(other.gameObject())) return;
    startMovement = true;
    originalPos = objectToMove->position();
    SetColliderEnabled(false);
}

void BrickRebounder::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<platform::Collider2D>()) collider->setEnabled(enabled);
}

// The rise is a fixed amount per physics step, not scaled by time.
void BrickRebounder::FixedUpdate() {
    if (!startMovement || !objectToMove) return;
    platform::Vector3 position = objectToMove->position();
    const int axis = axisToMove == AxisToMove::X ? 0 : 1;
    // The test comes before the step, so the rise can overshoot: with quantityToMove 0.5 and
    // velocityToMove 2 it goes 0.2, 0.4, 0.6 and then turns back.
    if (position[axis] < originalPos[axis] + quantityToMove && !isGoingToDown) {
        position[axis] += velocityToMove * 0.1f;
        objectToMove->setPosition(position);
        return;
    }
    isGoingToDown = true;
    position = motion::MoveTowards(position, originalPos, platform::Time::fixedDeltaTime() * velocityToMove);
    if (glm::length(platform::Vector2{position - originalPos}) >= snapDistance) {
        objectToMove->setPosition(position);
        return;
    }
    // Set exactly, so that repeated bumps leave no drift.
    objectToMove->setPosition(originalPos);
    isGoingToDown = false;
    startMovement = false;
    SetColliderEnabled(true);
}
