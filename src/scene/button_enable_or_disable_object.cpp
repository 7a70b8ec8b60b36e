/*
 * Each click writes back the opposite of the target's own active flag; with an empty handle the
 * click does nothing.
 */
#include "scene/button_enable_or_disable_object.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"

void ButtonEnableOrDisableObject::Reflect(platform::Reflection<ButtonEnableOrDisableObject>& r) { PLATFORM_FIELD(r, gameObjectToSwitch); }

void ButtonEnableOrDisableObject::OnPointerClick(const platform::PointerEventData&) {
    if (platform::GameObject* target = gameObjectToSwitch.get()) target->SetActive(!target->activeSelf());
}
