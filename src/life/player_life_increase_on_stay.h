#pragma once

#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/reflection.h"

/// A healing zone: adds health every physics step while the player (or its mount) stays in it.
class PlayerLifeIncrease_OnStay : public platform::Behaviour {
public:
    /// Which kind of lasting touch heals.
    PLATFORM_NESTED_ENUM(ActionActivator, OnTriggerStay2D = 0, OnCollisionStay2D = 1);

    ActionActivator actionToIncrease = ActionActivator::OnTriggerStay2D;
    /// Health added per second, up to a full life.
    float howManyIncrease = 0.0f;

    static void Reflect(platform::Reflection<PlayerLifeIncrease_OnStay>& r);

    void OnTriggerStay2D(platform::Collider2D& other) override;
    void OnCollisionStay2D(platform::Collision2D& collision) override;

    /// `other` (tagged `otherTag`) is still touching the zone through `event` this physics step.
    void Staying(ActionActivator event, const platform::GameObject& other, std::string_view otherTag);
};
