#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// The seat of a mount: a trigger zone that puts the player on the mount.
class RideTheMount : public platform::Behaviour {
public:
    /// What starts riding.
    PLATFORM_NESTED_ENUM(HowToRide, JumpOnTop = 0, WhenEnterInTrigger = 1, PressingInput = 2);

    HowToRide howToRide = HowToRide::JumpOnTop;
    /// The mounting control, for `PressingInput`.
    int inputControlToRide = 0;
    /// The player's own weapon user is switched off while riding.
    bool disableWeaponOfPlayer = false;

    static void Reflect(platform::Reflection<RideTheMount>& r);

    /// The mount: the nearest object at or above the seat with a `MountLifeManager`.
    platform::Handle<platform::GameObject> mountParent;
    /// The player stands in the seat zone (for `PressingInput`).
    bool isInTrigger = false;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

    /// The player entered the seat zone moving vertically at `playerVerticalSpeed`.
    void PlayerEntered(float playerVerticalSpeed);
    /// The player left the seat zone.
    void PlayerLeft();
    /// Puts the player on the mount, when riding is allowed.
    void Ride();

private:
    void FaceLikeTheMount(const platform::GameObject& mount);
};
