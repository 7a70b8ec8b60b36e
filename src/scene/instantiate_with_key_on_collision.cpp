#include "scene/instantiate_with_key_on_collision.h"

#include "platform/core/registry.h"
#include "platform/physics/collision2d.h"

void InstantiateWithKey_OnCollision::Reflect(platform::Reflection<InstantiateWithKey_OnCollision>& r) {
    ReflectInto(r);
}

void InstantiateWithKey_OnCollision::OnCollisionEnter2D(platform::Collision2D& collision) { ZoneTouched(collision.tag(), true); }
void InstantiateWithKey_OnCollision::OnCollisionExit2D(platform::Collision2D& collision) { ZoneTouched(collision.tag(), false); }
