#include "scene/instantiate_with_key_on_trigger.h"

#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

void InstantiateWithKey_OnTrigger::Reflect(platform::Reflection<InstantiateWithKey_OnTrigger>& r) {
    ReflectInto(r);
}

void InstantiateWithKey_OnTrigger::OnTriggerEnter2D(platform::Collider2D& other) { ZoneTouched(other.tag(), true); }
void InstantiateWithKey_OnTrigger::OnTriggerExit2D(platform::Collider2D& other) { ZoneTouched(other.tag(), false); }
