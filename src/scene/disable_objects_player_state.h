#pragma once

#include "platform/core/reflection.h"
#include "scene/object_switch_rules.h"

/// Switches scene objects off while (or for a time after) player states hold.
class DisableObjects_PlayerState : public ObjectSwitchRules {
public:
    DisableObjects_PlayerState() : ObjectSwitchRules(false) {}

    static void Reflect(platform::Reflection<DisableObjects_PlayerState>& r);
};
