#include "scene/switch_of_object_with_key_on_trigger.h"

#include "core/player_or_mount.h"
#include "input/input_controls.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

void SwitchOfObjectWithKey_OnTrigger::Reflect(platform::Reflection<SwitchOfObjectWithKey_OnTrigger>& r) {
    PLATFORM_FIELD(r, inputControl);
    PLATFORM_FIELD(r, objectToSwith);
    PLATFORM_FIELD(r, turnOn);
    PLATFORM_FIELD(r, turnOff);
    PLATFORM_FIELD(r, canReSwitch);
}

void SwitchOfObjectWithKey_OnTrigger::OnTriggerEnter2D(platform::Collider2D& other) {
    if (IsPlayerOrRiddenMount(other.gameObject())) enterInCollider = true;
}

void SwitchOfObjectWithKey_OnTrigger::OnTriggerExit2D(platform::Collider2D& other) {
    if (IsPlayerOrRiddenMount(other.gameObject())) enterInCollider = false;
}

void SwitchOfObjectWithKey_OnTrigger::Update() {
    platform::GameObject* target = objectToSwith.get();
    if (!target || !enterInCollider || !InputControls::GetControlDown(inputControl)) return;
    // Toggling outranks the two one-way modes, and turnOn outranks turnOff. With none of the three
    // set, a press changes nothing.
    if (canReSwitch) target->SetActive(!target->activeSelf());
    else if (turnOn) target->SetActive(true);
    else if (turnOff) target->SetActive(false);
}
