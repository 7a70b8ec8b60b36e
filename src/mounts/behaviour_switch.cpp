/*
 * Switches behaviours by registered type name, so callers needn't know the concrete class.
 */
#include "mounts/behaviour_switch.h"

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace mounts {

bool SetBehaviourEnabled(platform::GameObject& object, std::string_view typeName, bool enabled) {
    platform::Component* component = object.GetComponent(typeName);
    // The `isBehaviour` test is what makes the cast below valid.
    if (!component || !component->isBehaviour()) return false;
    static_cast<platform::Behaviour*>(component)->setEnabled(enabled);
    return true;
}

void SetAllBehavioursEnabled(platform::GameObject& object, std::string_view typeName, bool enabled) {
    for (const auto& component : object.components()) {
        // Destroyed components can still be in the list and are skipped.
        if (component->isDestroyed() || !component->isBehaviour() || !component->typeInfo().isA(typeName)) continue;
        static_cast<platform::Behaviour*>(component.get())->setEnabled(enabled);
    }
}

} // namespace mounts
