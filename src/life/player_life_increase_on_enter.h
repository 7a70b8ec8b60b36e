#pragma once

#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

class PlayerLifeManager;

/// A pickup that gives the player health or lives once, when the player (or its mount) touches it.
class PlayerLifeIncrease_OnEnter : public platform::Behaviour {
public:
    /// Which contact event collects the pickup.
    enum class ActionActivator { OnTriggerEnter2D = 0, OnCollisionEnter2D = 1 };
    enum class WhatIncrease { Health = 0, Lives = 1 };

    ActionActivator actionToIncrease = ActionActivator::OnTriggerEnter2D;
    WhatIncrease whatIncrease = WhatIncrease::Health;
    /// Health added, or lives added (truncated toward zero).
    float howManyIncrease = 0.0f;
    bool destroyItWhenGetIt = false;
    /// Seconds between the pickup and its destruction.
    float delayToDestroy = 0.0f;

    static void Reflect(platform::Reflection<PlayerLifeIncrease_OnEnter>& r) {
        r.Field("actionToIncrease", &PlayerLifeIncrease_OnEnter::actionToIncrease)
            .Field("whatIncrease", &PlayerLifeIncrease_OnEnter::whatIncrease)
            .Field("howManyIncrease", &PlayerLifeIncrease_OnEnter::howManyIncrease)
            .Field("destroyItWhenGetIt", &PlayerLifeIncrease_OnEnter::destroyItWhenGetIt)
            .Field("delayToDestroy", &PlayerLifeIncrease_OnEnter::delayToDestroy);
    }

    platform::Handle<PlayerLifeManager> playerLife;

    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;

    /// Something tagged `otherTag` touched the pickup through `event`.
    void Touched(ActionActivator event, std::string_view otherTag);
};

PLATFORM_ENUM_NAMES(PlayerLifeIncrease_OnEnter::ActionActivator, "OnTriggerEnter2D", "OnCollisionEnter2D");
PLATFORM_ENUM_NAMES(PlayerLifeIncrease_OnEnter::WhatIncrease, "Health", "Lives");
