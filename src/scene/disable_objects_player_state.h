#pragma once

#include "platform/core/registry.h"
#include "scene/object_switch_rules.h"

/// Switches scene objects off while (or for a time after) player states hold.
class DisableObjects_PlayerState : public ObjectSwitchRules {
public:
    DisableObjects_PlayerState() : ObjectSwitchRules(false) {}

    static void Reflect(platform::Reflection<DisableObjects_PlayerState>& r) {
        r.Field("stateActivator", &DisableObjects_PlayerState::stateActivator)
            .Field("objectToDisable", &DisableObjects_PlayerState::objects)
            .Field("disableWhileStateTrue", &DisableObjects_PlayerState::whileStateTrue)
            .Field("enableWhenStateFalse", &DisableObjects_PlayerState::undoWhenStateFalse)
            .Field("disableByFixedTime", &DisableObjects_PlayerState::byFixedTime)
            .Field("timeToKeepDisabled", &DisableObjects_PlayerState::timeToKeep);
    }
};
