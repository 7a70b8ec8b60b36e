#pragma once

#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class GameTimeDown;

/// A pickup that adds time to the level's count-down when the player (or its mount) touches
/// it. Time added after the clock ran out does not restart it.
class GameTimeDown_Increaser : public platform::Behaviour {
public:
    /// Which contact event collects the pickup.
    PLATFORM_NESTED_ENUM(ActionToActive, OnTriggerEnter2D = 0, OnCollisionEnter2D = 1);

    ActionToActive actionToActive = ActionToActive::OnTriggerEnter2D;
    /// Seconds added.
    float timeToIncrease = 0.0f;
    bool destroyItWhenItIsObtained = false;
    /// Seconds between the pickup and its destruction.
    float delayToDestroy = 0.0f;

    static void Reflect(platform::Reflection<GameTimeDown_Increaser>& r);

    /// The scene's count-down, found when the object is created.
    platform::Handle<GameTimeDown> gameTime;

    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;

    /// Something tagged `otherTag` touched the pickup through `event`.
    void Touched(ActionToActive event, std::string_view otherTag);

private:
    /// Collected and waiting for its destruction: it gives nothing more.
    bool m_obtained = false;
};
