#include "scene/teleport_with_key_on_trigger.h"

#include "core/player_or_mount.h"
#include "input/input_controls.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"

void TeleportWithKey_OnTrigger::Reflect(platform::Reflection<TeleportWithKey_OnTrigger>& r) {
    PLATFORM_FIELD(r, inputControl);
    PLATFORM_FIELD(r, positionToTeleport);
}

void TeleportWithKey_OnTrigger::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!IsPlayerOrRiddenMount(other.gameObject())) return;
    playerIsInTrigger = true;
    player = &other.gameObject();
}

void TeleportWithKey_OnTrigger::OnTriggerExit2D(platform::Collider2D& other) {
    // Only the flag is cleared here; the player handle keeps its object, so the flag alone tells
    // whether a press counts.
    if (IsPlayerOrRiddenMount(other.gameObject())) playerIsInTrigger = false;
}

void TeleportWithKey_OnTrigger::Update() {
    platform::GameObject* traveller = player.get();
    const platform::Transform* destination = positionToTeleport.get();
    if (!playerIsInTrigger || !traveller || !destination || !InputControls::GetControlDown(inputControl)) return;
    const platform::Vector3 there = destination->position();
    // Only x and y come from the destination. The traveller keeps its own z, and so its depth.
    traveller->transform().setPosition({there.x, there.y, traveller->transform().position().z});
    playerIsInTrigger = false;
}
