#include "scene/switch_of_object_with_key_on_trigger.h"

#include "core/player_or_mount.h"
#include "input/input_controls.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"

void SwitchOfObjectWithKey_OnTrigger::Reflect(platform::Reflection<SwitchOfObjectWithKey_OnTrigger>& r) {
    r.Field("inputControl", &SwitchOfObjectWithKey_OnTrigger::inputControl)
        .Field("objectToSwith", &SwitchOfObjectWithKey_OnTrigger::objectToSwith)
        .Field("turnOn", &SwitchOfObjectWithKey_OnTrigger::turnOn)
        .Field("turnOff", &SwitchOfObjectWithKey_OnTrigger::turnOff)
        .Field("canReSwitch", &SwitchOfObjectWithKey_OnTrigger::canReSwitch);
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
    if (canReSwitch) target->SetActive(!target->activeSelf());
    else if (turnOn) target->SetActive(true);
    else if (turnOff) target->SetActive(false);
}
