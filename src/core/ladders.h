#pragma once

#include "core/climbing_settings.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
}

/// A ladder zone (a trigger). A player inside it who presses up or down climbs: the ladder holds
/// its horizontal movement, its body's physics are switched off and a `LadderControls` moves it.
/// Leaving the zone, or pressing left or right while grounded, gets it off: the ladder releases
/// its hold and switches the physics back on.
class Ladders : public platform::Behaviour, public ClimbingSettings {
public:
    /// While climbing, pull the character's x to the ladder's.
    bool centerCharacterInLadder = false;

    /// The player is inside the zone.
    bool isInTrigger = false;
    /// The player's object while it is or was inside.
    platform::Handle<platform::GameObject> player;

    static void Reflect(platform::Reflection<Ladders>& r);

    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    void Attach(platform::GameObject& climber);
    void Detach();
    /// Attaching made the body kinematic, so detaching makes it dynamic again.
    bool madeKinematic = false;
};
