#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
}

/// A lever: the player pressing a control inside its zone switches an object on, off, or
/// back and forth.
class SwitchOfObjectWithKey_OnTrigger : public platform::Behaviour {
public:
    int inputControl = 0;
    platform::Handle<platform::GameObject> objectToSwith;
    bool turnOn = false;
    bool turnOff = false;
    /// Each press toggles the object.
    bool canReSwitch = false;

    /// The player is in the zone.
    bool enterInCollider = false;

    static void Reflect(platform::Reflection<SwitchOfObjectWithKey_OnTrigger>& r);

    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
};
