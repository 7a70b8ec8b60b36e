#include "presentation/animator_manager_on_trigger.h"

#include "platform/core/registry.h"

void AnimatorManagerOnTrigger::Reflect(platform::Reflection<AnimatorManagerOnTrigger>& r) {
    ReflectRows(r);
}
