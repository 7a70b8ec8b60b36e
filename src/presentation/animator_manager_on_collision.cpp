#include "presentation/animator_manager_on_collision.h"

#include "platform/core/registry.h"

void AnimatorManagerOnCollision::Reflect(platform::Reflection<AnimatorManagerOnCollision>& r) {
    ReflectRows(r);
}
