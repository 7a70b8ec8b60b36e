#pragma once

#include "platform/core/registry.h"
#include "scene/object_switch_rules.h"

/// Switches scene objects on while (or for a time after) player states hold.
class ActivateObjects_PlayerState : public ObjectSwitchRules {
public:
    ActivateObjects_PlayerState() : ObjectSwitchRules(true) {}

    static void Reflect(platform::Reflection<ActivateObjects_PlayerState>& r) {
        r.Field("stateActivator", &ActivateObjects_PlayerState::stateActivator)
            .Field("objectToActivates", &ActivateObjects_PlayerState::objects)
            .Field("activateWhileStateTrue", &ActivateObjects_PlayerState::whileStateTrue)
            .Field("disableWhenStateFalse", &ActivateObjects_PlayerState::undoWhenStateFalse)
            .Field("activateByFixedTime", &ActivateObjects_PlayerState::byFixedTime)
            .Field("timeToKeepEnable", &ActivateObjects_PlayerState::timeToKeep);
    }
};
