#pragma once

#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class PlayerLifeManager;

/// A pickup that gives the player health or lives once, when the player (or its mount) touches it.
class PlayerLifeIncrease_OnEnter : public platform::Behaviour {
public:
    /// Which contact event collects the pickup.
    PLATFORM_NESTED_ENUM(ActionActivator, OnTriggerEnter2D = 0, OnCollisionEnter2D = 1);
    PLATFORM_NESTED_ENUM(WhatIncrease, Health = 0, Lives = 1);

    ActionActivator actionToIncrease = ActionActivator::OnTriggerEnter2D;
    WhatIncrease whatIncrease = WhatIncrease::Health;
    /// Health added, or lives added (truncated toward zero).
    float howManyIncrease = 0.0f;
    bool destroyItWhenGetIt = false;
    /// Seconds between the pickup and its destruction.
    float delayToDestroy = 0.0f;

    static void Reflect(platform::Reflection<PlayerLifeIncrease_OnEnter>& r);

    platform::Handle<PlayerLifeManager> playerLife;

    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;

    /// Something tagged `otherTag` touched the pickup through `event`.
    void Touched(ActionActivator event, std::string_view otherTag);
};
