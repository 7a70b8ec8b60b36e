/*
 * Registers the switching rules inherited from ObjectSwitchRules for the disabling case. It adds
 * no state of its own, only names that read as disabling.
 */
#pragma once

#include "platform/core/registry.h"
#include "scene/object_switch_rules.h"

/// Switches scene objects off while (or for a time after) player states hold.
class DisableObjects_PlayerState : public ObjectSwitchRules {
public:
    DisableObjects_PlayerState() : ObjectSwitchRules(false) {}

    static void Reflect(platform::Reflection<DisableObjects_PlayerState>& r) {
        PLATFORM_FIELD(r, stateActivator);
        // The same base members carry other names in ActivateObjects_PlayerState, so renaming a
        // member must leave these strings alone.
        r.Field("objectToDisable", &DisableObjects_PlayerState::objects);
        r.Field("disableWhileStateTrue", &DisableObjects_PlayerState::whileStateTrue);
        r.Field("enableWhenStateFalse", &DisableObjects_PlayerState::undoWhenStateFalse);
        r.Field("disableByFixedTime", &DisableObjects_PlayerState::byFixedTime);
        r.Field("timeToKeepDisabled", &DisableObjects_PlayerState::timeToKeep);
    }
};
