#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
class Transform;
}

/// A door to elsewhere: the player pressing a control inside its zone is moved to a point,
/// once per entry.
class TeleportWithKey_OnTrigger : public platform::Behaviour {
public:
    int inputControl = 0;
    platform::Handle<platform::Transform> positionToTeleport;

    bool playerIsInTrigger = false;
    /// The object that entered.
    platform::Handle<platform::GameObject> player;

    static void Reflect(platform::Reflection<TeleportWithKey_OnTrigger>& r);

    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
};
