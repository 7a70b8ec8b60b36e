#include "scene/move_object_with_key_on_trigger.h"

#include "core/player_or_mount.h"
#include "input/input_controls.h"
#include "motion/motion_steps.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"

void MoveObjectWithKey_OnTrigger::Reflect(platform::Reflection<MoveObjectWithKey_OnTrigger>& r) {
    PLATFORM_FIELD(r, inputControl);
    PLATFORM_FIELD(r, velocityToMove);
    PLATFORM_FIELD(r, newPosition);
    PLATFORM_FIELD(r, objectToMove);
    PLATFORM_FIELD(r, canReturnToPos1);
}

void MoveObjectWithKey_OnTrigger::Start() {
    if (objectToMove) position1 = objectToMove->position();
}

void MoveObjectWithKey_OnTrigger::OnTriggerEnter2D(platform::Collider2D& other) {
    if (IsPlayerOrRiddenMount(other.gameObject())) canPressKey = true;
}

void MoveObjectWithKey_OnTrigger::OnTriggerExit2D(platform::Collider2D& other) {
    if (IsPlayerOrRiddenMount(other.gameObject())) canPressKey = false;
}

void MoveObjectWithKey_OnTrigger::Update() {
    platform::Transform* moved = objectToMove.get();
    const platform::Transform* farEnd = newPosition.get();
    if (!moved || !farEnd) return;
    if (canPressKey && InputControls::GetControlDown(inputControl)) {
        startMovement = true;
        // `goingToPos2` begins true, so the first press heads for the far end. With
        // `canReturnToPos1` the next press heads back, even in mid-move; without it each press
        // heads out again.
        const bool toFarEnd = !canReturnToPos1 || goingToPos2;
        goingToPos1 = toFarEnd;
        goingToPos2 = !toFarEnd;
    }
    if (!startMovement) return;
    const platform::Vector3 target = goingToPos1 ? farEnd->position() : position1;
    moved->setPosition(motion::MoveTowards(moved->position(), target, platform::Time::deltaTime() * velocityToMove));
    // Measured in x and y only; a gap in z does not keep the move running.
    if (glm::length(platform::Vector2{target - moved->position()}) < 0.05f) startMovement = false;
}
