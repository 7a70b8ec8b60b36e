/*
 * Registers the switching rules inherited from ObjectSwitchRules for the activating case. Objects,
 * flags and times live in the base, and only the registered names belong here.
 */
#pragma once

#include "platform/core/registry.h"
#include "scene/object_switch_rules.h"

/// Switches scene objects on while (or for a time after) player states hold.
class ActivateObjects_PlayerState : public ObjectSwitchRules {
public:
    // The base takes the direction as an argument: true here, false in DisableObjects_PlayerState.
    ActivateObjects_PlayerState() : ObjectSwitchRules(true) {}

    static void Reflect(platform::Reflection<ActivateObjects_PlayerState>& r) {
        PLATFORM_FIELD(r, stateActivator);
        r.Field("objectToActivates", &ActivateObjects_PlayerState::objects);
        r.Field("activateWhileStateTrue", &ActivateObjects_PlayerState::whileStateTrue);
        r.Field("disableWhenStateFalse", &ActivateObjects_PlayerState::undoWhenStateFalse);
        r.Field("activateByFixedTime", &ActivateObjects_PlayerState::byFixedTime);
        r.Field("timeToKeepEnable", &ActivateObjects_PlayerState::timeToKeep);
    }
};
