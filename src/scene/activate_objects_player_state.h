#pragma once

#include "platform/core/reflection.h"
#include "scene/object_switch_rules.h"

/// Switches scene objects on while (or for a time after) player states hold.
class ActivateObjects_PlayerState : public ObjectSwitchRules {
public:
    // The base takes the direction as an argument: true here, false in DisableObjects_PlayerState.
    ActivateObjects_PlayerState() : ObjectSwitchRules(true) {}

    static void Reflect(platform::Reflection<ActivateObjects_PlayerState>& r);
};
