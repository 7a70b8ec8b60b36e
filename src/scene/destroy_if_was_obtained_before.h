#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/reflection.h"

/// A pickup that stays gone once the player has taken it, in this and every later game. The
/// pickup is known by its scene, its position when it was created and its name; taking it stores
/// that code, and a pickup whose code is stored removes itself on creation.
class DestroyIfWasObtainedBefore : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(ActionToActivate, OnTriggerEnter2D = 0, OnCollisionEnter2D = 1);

    ActionToActivate howIsObtained = ActionToActivate::OnTriggerEnter2D;

    static void Reflect(platform::Reflection<DestroyIfWasObtainedBefore>& r);

    /// "Scene-x-y-Name", the numbers in their shortest form (Level1-12.5-3-Coin).
    static std::string ObjectCode(const std::string& sceneName, float x, float y, const std::string& objectName);
    const std::string& objectCode() const { return code; }

    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;

private:
    void Touched(ActionToActivate event, const platform::GameObject& other);
    /// Built once at creation, so a pickup drawn by a magnet or carried along a path keeps it.
    std::string code;
};
